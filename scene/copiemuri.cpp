#include "scene/copiemuri.h"

#include <QGraphicsScene>

#include "elements/ctipomurrec.h"

void scartaCopieMuri(QList<CTipoMurRec*>& copies)
{
    for (CTipoMurRec* copy : qAsConst(copies)) {
        if (copy->scene())
            copy->scene()->removeItem(copy);
        copy->setParentItem(nullptr);
        copy->deleteLater();
    }
    copies.clear();
}
