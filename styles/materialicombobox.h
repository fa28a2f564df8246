#pragma once

#include <QColor>
#include <QComboBox>

// A combo box of the document's materials (row 0 = no material); the closed
// face shows the current row's swatch (a brush as decoration data) and name.
class MaterialiComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MaterialiComboBox(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

    // White on dark swatches, black on light ones.
    static QColor getContrastColor(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;
};
