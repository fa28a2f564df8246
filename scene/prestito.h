#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <QTransform>

class QGraphicsScene;

// An item lent to a temporary image scene: where it was and how it looked.
struct Prestito
{
    QGraphicsItem* item = nullptr;
    QGraphicsItem* parent = nullptr;
    QGraphicsScene* scene = nullptr;
    QPointF pos;
    qreal z = 0;
    qreal opacity = 1;
    bool visible = true;
    QTransform transform;
    QGraphicsItem::GraphicsItemFlags flags;

    void prendi(QGraphicsItem* it);
    // Back under its parent, or into its scene, as it was.
    void rendi(QGraphicsScene* temporary);
};
