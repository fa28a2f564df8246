#include "styles/fillbutton.h"

#include <QPainter>

FillButton::FillButton(QWidget* parent)
    : QPushButton(parent)
    , mparent(parent)
{
}

void FillButton::mousePressEvent(QMouseEvent* event)
{
    mpressed = true;
    update();
    QPushButton::mousePressEvent(event);
}

void FillButton::mouseReleaseEvent(QMouseEvent* event)
{
    mpressed = false;
    update();
    QPushButton::mouseReleaseEvent(event);
}

void FillButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.fillRect(0, 0, w, h, mpressed ? Qt::blue : Qt::lightGray);

    const QRect s(2, 2, w - 4, h - 4);
    QPen pen = painter.pen();
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    painter.drawRect(s);
    // No fill: a crossed frame.
    painter.drawLine(s.topLeft(), s.bottomRight());
    painter.drawLine(s.topRight(), s.bottomLeft());
}
