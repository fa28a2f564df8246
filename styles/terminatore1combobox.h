#pragma once

#include <QColor>
#include <QComboBox>

// The end-marker picker of a segment's first end. Row 0 is "no marker"; row r
// stands for the marker kind held as user data by row r - 1, whose symbol
// the closed box draws.
class Terminatore1ComboBox : public QComboBox
{
public:
    explicit Terminatore1ComboBox(QWidget* parent = nullptr);

    // Colour the symbols are drawn in: the palette's window text at construction.
    QColor baseColor() const { return m_baseColor; }

    // Appends this box's rows with their data to combo and gives it this
    // box's delegate.
    void copy(Terminatore1ComboBox* combo) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_baseColor;
};
