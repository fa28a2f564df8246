// Snap helpers the rectangle and the polygon share.
#pragma once

#include <QPointF>
#include <QPolygonF>

class QGraphicsScene;
class QGraphicsView;

namespace ShapeSnap {

// The scene's first view, or none.
QGraphicsView* primaVista(const QGraphicsScene* s);

// Where the segment a-b crosses the edge of outline (in scene coordinates)
// that b lies on within a few screen pixels; false when b is on no edge.
bool agganciaAlContorno(const QGraphicsScene* s, const QPolygonF& outline, bool closed, QPointF a, QPointF b,
                        QPointF& out);

} // namespace ShapeSnap
