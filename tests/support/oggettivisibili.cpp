#include "oggettivisibili.h"

#include "elements/ctipoobjrec.h"

QList<CTipoObjRec*> oggettiVisibili(QGraphicsItem* floor)
{
    QList<CTipoObjRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* object = qgraphicsitem_cast<CTipoObjRec*>(child);
        if (object && object->isVisible() && !object->deleted())
            out.append(object);
    }
    return out;
}

int contenutiVisibili(CTipoObjRec* object)
{
    int n = 0;
    for (CTipiElementi* element : object->listItem()) {
        if (!element->deleted() && dynamic_cast<QGraphicsItem*>(element)->isVisible())
            ++n;
    }
    return n;
}
