/*
 * Covers the widget with the current fill's brush, drawn with a hairline black pen; without a fill
 * the widget stays unpainted.
 */
#include "styles/widgetbrush.h"

#include <QPainter>

#include "styles/ctipofill.h"

WidgetBrush::WidgetBrush(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetBrush::paintEvent(QPaintEvent*)
{
    if (!m_fill)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(m_fill->fillBrush());
    painter.drawRect(0, 0, width(), height());
}
