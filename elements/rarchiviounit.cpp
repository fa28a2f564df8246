/*
 * Fills an arc element supplied by the caller, or creates a polygon element from a list of points,
 * both as bare outlines. The arc function returns the pointer it was given, null included; the
 * polygon function returns a new object.
 */
#include "elements/rarchiviounit.h"

#include <QPainterPath>
#include <QRectF>

#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposolspezrec.h"

CTipoArcoRec* MemorizzaArcoCm(QPointF centre, const double& radius, const double& startAngle,
                              const double& sweep, CTipoArcoRec* arc, bool)
{
    if (!arc)
        return nullptr;
    const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // arcTo alone would first draw a line from the path's origin to the arc.
    path.arcMoveTo(square, startAngle);
    path.arcTo(square, startAngle, sweep);
    arc->setPath(path);
    arc->setIndexFill(0, undefined);
    arc->setAngoloIniziale(startAngle);
    arc->setRadius(radius);
    arc->setCenter(centre);
    return arc;
}

CTipoSolSpezRec* MemorizzaSpezzataRec(QPolygonF polygon, bool)
{
    auto* poly = new CTipoSolSpezRec(polygon, nullptr);
    poly->setIndexFill(0, undefined);
    return poly;
}
