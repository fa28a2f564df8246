#pragma once

#include <QColor>
#include <QComboBox>

// A combo box of pen thicknesses; the closed face shows the current row's
// number and a stroke of its thickness instead of the item text.
class SpessoreLineaCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit SpessoreLineaCombo(QWidget* parent = nullptr);

    QWidget* owner() const { return mparent; }
    QColor baseColor() const { return m_baseColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* mparent = nullptr;
    QColor m_baseColor;
};
