#pragma once

#include <QComboBox>

// A combo box whose closed face is the colour of its current item
// (the item's decoration data); the item text is the colour's name.
class ColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorComboBox(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};
