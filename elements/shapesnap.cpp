/*
 * Catches a dragged point b on the outline edge nearest to it, with a reach fixed in pixels and
 * turned into scene units through the scene's first view.
 */
#include "elements/shapesnap.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>

#include "core/utility.h"

namespace {

constexpr int kPixelAggancio = 5;

} // namespace

QGraphicsView* ShapeSnap::primaVista(const QGraphicsScene* s)
{
    return s && !s->views().isEmpty() ? s->views().first() : nullptr;
}

bool ShapeSnap::agganciaAlContorno(const QGraphicsScene* s, const QPolygonF& outline, bool closed, QPointF a,
                                   QPointF b, QPointF& out)
{
    const qreal tolerance = utility::pixelToSceneTolerance(primaVista(s), kPixelAggancio);
    const ClosestEdgeResult r = utility::closestEdgeWithinTolerance(outline, b, tolerance, closed);
    if (!r.usable)
        return false;
    QPointF x;
    // A crossing beyond either segment's end counts too; only parallel lines fail, and out then
    // stays untouched.
    if (QLineF(a, b).intersects(r.edge, &x) == QLineF::NoIntersection)
        return false;
    out = x;
    return true;
}
