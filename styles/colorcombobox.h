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

    // Appends this box's colours, with their names, to combo and gives it
    // this box's delegate.
    void copy(ColorComboBox* combo) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
