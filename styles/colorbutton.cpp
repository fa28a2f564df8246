/*
 * Paints a button as a colour swatch and tracks whether the mouse holds it down, so that
 * paintEvent() can show a blue edge.
 */
#include "styles/colorbutton.h"

#include <QPainter>

ColorButton::ColorButton(QWidget* parent)
    : QPushButton(parent)
{
}

void ColorButton::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    update();
    QPushButton::mousePressEvent(event);
}

void ColorButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the base class runs, because that call can emit clicked() and its slots
    // should find the button up.
    pressed = false;
    update();
    QPushButton::mouseReleaseEvent(event);
}

void ColorButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);

    const QRect r0 = rect();
    const QRect r = r0.adjusted(2, 2, -2, -2);
    QPainter painter(this);
    if (pressed)
        painter.fillRect(r0, Qt::blue);
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(4, 4, -4, -4));
    // A translucent colour lets the face and the inner outline show through.
    painter.setBrush(QBrush(mcolor));
    // The swatch is inset by 2 pixels, so the blue fill of a pressed button stays visible around
    // it.
    painter.drawRect(r);
}
