// The utility toolbox's look-ups of drawing items.

#include "core/utility.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"

CTipoLucRec* utility::lucido(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    QGraphicsItem* top = item->topLevelItem();
    return top->type() == QGraphicsItem::UserType + TYPE_PIANI ? static_cast<CTipoLucRec*>(top) : nullptr;
}
