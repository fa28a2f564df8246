/*
 * Fills the item's bounds with a borderless pale card, then lets the base class draw the text over
 * it.
 */
#include "scene/textwithbackground.h"

#include <QPainter>

TextWithBackground::TextWithBackground(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
{
}

TextWithBackground::~TextWithBackground() = default;

void TextWithBackground::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 224));
    painter->drawRect(boundingRect());
    // Keeps the card's pen and brush out of the base class's painting.
    painter->restore();
    QGraphicsTextItem::paint(painter, option, widget);
}
