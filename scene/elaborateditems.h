#pragma once

#include <QLineF>
#include <QPointF>
#include <QTransform>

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
};
