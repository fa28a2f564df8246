/*
 * Sets up a grip that keeps its screen size at any zoom and can be selected and dragged.
 */
#include "elements/dxfhandle.h"

dxfHandle::dxfHandle(quint16 index, QPointF pos, QGraphicsItem* parent)
    : RectHandle(index, pos, parent)
{
    setVisible(true);
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
}
