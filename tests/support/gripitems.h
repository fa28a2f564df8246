#pragma once

#include <QGraphicsItem>

#include "elements/recthandle.h"

// How many grip items stand as children of item now.
inline int gripItems(const QGraphicsItem* item)
{
    int n = 0;
    for (const QGraphicsItem* child : item->childItems())
        n += child->type() == RectHandle::Type;
    return n;
}
