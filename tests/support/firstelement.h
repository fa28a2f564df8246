#pragma once

#include <QGraphicsItem>

#include "elements/ctipolucrec.h"
#include "document/documento.h"

// The first child of node that is a T, nullptr when there is none.
template <typename T>
T* firstChildOf(const QGraphicsItem* node)
{
    const QList<QGraphicsItem*> children = node->childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == T::Type)
            return static_cast<T*>(child);
    }
    return nullptr;
}

// The first T on the window's floors, in the order of its floor list.
template <typename T>
T* firstElementOf(const Documento& w)
{
    for (CTipoLucRec* floor : w.mainHdl) {
        if (T* found = firstChildOf<T>(floor))
            return found;
    }
    return nullptr;
}

// The children of node that are a T and not deleted, in child order.
template <typename T>
QList<T*> liveChildrenOf(const QGraphicsItem* node)
{
    QList<T*> out;
    for (QGraphicsItem* child : node->childItems()) {
        if (auto* e = qgraphicsitem_cast<T*>(child); e && !e->deleted())
            out << e;
    }
    return out;
}
