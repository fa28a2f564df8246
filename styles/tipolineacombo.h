#pragma once

#include <QColor>
#include <QComboBox>

// A combo box of line types; the closed face shows the current row's number
// and a sample of its dash pattern instead of the item text.
class TipoLineaCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TipoLineaCombo(QWidget* parent = nullptr);

    QColor baseColor() const { return m_baseColor; }
    double dotsPerCm() const { return m_dpcm; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_baseColor;
    double m_dpcm = 0;
};
