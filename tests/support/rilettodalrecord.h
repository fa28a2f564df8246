#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"

// The element made again as a reader makes it: its clipboard record read by
// its kind's reader under parent, which goes through the record reader of a
// file's elements. The element itself goes; null when the record is refused.
template <typename T>
T* rilettoDalRecord(T* element, QGraphicsItem* parent, Documento* window)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        element->copia(out);
    }
    if (QGraphicsScene* scene = element->scene())
        scene->removeItem(element);
    element->setParentItem(nullptr);
    delete element;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    return qgraphicsitem_cast<T*>(ElementKinds::read(code, in, parent, window));
}
