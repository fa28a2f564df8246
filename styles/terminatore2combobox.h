#pragma once

#include <QColor>
#include <QComboBox>

// The end-marker picker of a segment's second end. Row 0 is "no marker"; row r
// stands for the marker kind held as user data by row r - 1.
class Terminatore2ComboBox : public QComboBox
{
public:
    explicit Terminatore2ComboBox(QWidget* parent = nullptr);

    // Colour the symbols are drawn in: the palette's window text at construction.
    QColor baseColor() const { return m_baseColor; }

private:
    QColor m_baseColor;
};
