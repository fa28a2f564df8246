#include "scene/guardeditem.h"

#include <QGraphicsObject>

#include "elements/ctipielementi.h"

GuardedItem::GuardedItem(QGraphicsItem* item)
{
    *this = item;
}

GuardedItem& GuardedItem::operator=(QGraphicsItem* item)
{
    m_item = item;
    // Elements carry their object part beside the graphics item.
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        m_guard = element;
    else
        m_guard = item ? item->toGraphicsObject() : nullptr;
    return *this;
}
