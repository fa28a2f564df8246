#pragma once

#include <QColor>
#include <QComboBox>

// The marker picker of dimensions: each row holds its marker kind (MarkerType)
// as user data; the closed box draws the current row's symbol.
class MarkerComboBox : public QComboBox
{
public:
    explicit MarkerComboBox(QWidget* parent = nullptr);

    // Colour the symbols are drawn in: the palette's window text at construction.
    QColor baseColor() const { return m_baseColor; }

    // Appends this box's rows with their kinds to combo and gives it this
    // box's delegate.
    void copy(MarkerComboBox* combo) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_baseColor;
};
