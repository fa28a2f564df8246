#pragma once

#include <QLineF>
#include <QPointF>
#include <QPointer>
#include <QTransform>

#include "elements/ctipielementi.h"

class QGraphicsItem;

// The old state an undo command keeps for one element it changed.
struct ElaboratedItems
{
    QGraphicsItem* myItem = nullptr;
    QPointF pos;
    // Move: p1 is the scene position at construction, p2 the last undo's
    // grip displacement.
    QLineF line;
    QTransform transf;
    qreal dist = 0;
    qreal realValue = 0;
    bool boolValue = false;
    // A grip is kept as its element and index: grips come and go with the
    // selection, so the item itself may be gone when the command runs.
    QPointer<CTipiElementi> gripOwner;
    int gripIndex = -1;
};
