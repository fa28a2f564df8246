/*
 * Matches an item's type code, counted from UserType, against the row's list; a null item is never
 * reached.
 */
#include "scene/rigaproprieta.h"

#include <QGraphicsItem>

bool RigaProprieta::raggiunge(const QGraphicsItem* item) const
{
    return item && (anyType || types.contains(item->type() - QGraphicsItem::UserType));
}
