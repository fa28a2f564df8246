/*
 * Tries an item as a mesh, then as a Qt shape item, then as a Qt line item; getter and setter test
 * in the same order, so both reach the same pen.
 */
#include "pennaperclasse.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>

#include "elements/ctipomeshrec.h"

QPen pennaPerClasse(QGraphicsItem* item)
{
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
        return mesh->pen();
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        return shape->pen();
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        return line->pen();
    // A default QPen is solid black, so it does not mark a failure.
    return QPen();
}

void setPennaPerClasse(QGraphicsItem* item, const QPen& pen)
{
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
        mesh->setPen(pen);
    else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        shape->setPen(pen);
    else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        line->setPen(pen);
}
