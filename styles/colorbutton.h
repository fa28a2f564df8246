#pragma once

#include <QColor>
#include <QPushButton>

// A push button painted as a swatch of the colour it holds.
class ColorButton : public QPushButton
{
public:
    explicit ColorButton(QWidget* parent = nullptr);

    void setColor(QColor value)
    {
        mcolor = value;
        update();
    }
    QColor color() const { return mcolor; }
    bool isPressedDown() const { return pressed; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mcolor = Qt::black;
    bool pressed = false;
};
