#pragma once

#include <QComboBox>

// A list of brush fills whose closed face shows the current brush alone.
// Rows hold the fill's name and its brush as decoration.
class brushComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit brushComboBox(QWidget* parent = nullptr);

    // Appends every row's text and brush to other and gives it this
    // box's delegate.
    void copy(brushComboBox* other) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
