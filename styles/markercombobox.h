#pragma once

#include <QColor>
#include <QComboBox>

// The marker picker of dimensions: each row holds its marker kind (MarkerType)
// as user data.
class MarkerComboBox : public QComboBox
{
public:
    explicit MarkerComboBox(QWidget* parent = nullptr);

    // Colour the symbols are drawn in: the palette's window text at construction.
    QColor baseColor() const { return m_baseColor; }

private:
    QColor m_baseColor;
};
