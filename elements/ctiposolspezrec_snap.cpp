// Where the cursor catches on a polygon: its vertices, its centroid, its
// edges, and the traced lines that start from an edge.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"
#include "elements/shapesnap.h"
#include "elements/elementkinds.h"
#include "document/scenadocumento.h"

namespace {

// Width of the band about an edge that tracing starts from, screen pixels.
constexpr qreal kBandaTraccia = 10;

// Compares each axis on its own, so the catch area is a square around b: with eps 5, an offset of
// (4, 4) matches although it is about 5.7 away. The comparison is strict, so an eps of 0 matches
// nothing.
bool vicino(const QPointF& a, const QPointF& b, qreal eps)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

using ShapeSnap::primaVista;

} // namespace

// Tries vertices, then the centroid, then edges, and the first kind that catches wins. On entry
// point is the cursor in scene coordinates; it and kind are overwritten only when the result is
// true.
bool CTipoSolSpezRec::findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps)
{
    // The edge a vertex is inserted on is the one this snap found, never
    // one an earlier snap left behind.
    foundIndex = -1;
    ScenaDocumento* s = getScene();
    Documento* win = myDocument();
    if (!s || !win || ElementKinds::is(parentItem(), TYPE_WALL))
        return false;
    const tipoPOG& o = win->gPOG;
    const QPolygonF p = getScenePolygon();
    const int n = p.size();

    if (o.aggancioVertici) {
        // The first vertex in outline order within eps is taken, not the nearest one.
        for (const QPointF& v : p) {
            if (vicino(v, point, eps)) {
                point = v;
                kind = kEstremo1;
                return true;
            }
        }
    }
    if (o.aggancioBaricentro && vicino(m_baricentro, point, eps)) {
        point = m_baricentro;
        kind = kBaricentro;
        return true;
    }
    // boundingRect() is in item coordinates, so scene points are mapped before they are tested
    // against it.
    const QRectF box = boundingRect();
    if (!o.aggancioAsse || !box.contains(mapFromScene(point)))
        return false;

    // Every edge is measured from the cursor itself, not from the foot an
    // earlier edge put in its place.
    const QPointF cursor = point;
    const bool drawing = s->getPolyToDraw() || s->getSegToDraw();
    // A closed outline has one edge more, from the last vertex back to the first: 4 vertices give
    // 4 edges closed, 3 open. With no vertices the loop never runs, so the modulo by n is not
    // reached.
    const int edges = m_chiuso ? n : n - 1;
    double best = 1e99;
    bool found = false;
    for (int i = 0; i < edges; ++i) {
        const QLineF e(p.at(i), p.at((i + 1) % n));
        const QPointF foot = utility::IntersectPerp(e, cursor);
        if (!box.contains(mapFromScene(foot)) || !PtInternoSegDbl(foot, e))
            continue;
        const double d = QLineF(foot, cursor).length();
        // On equal distances the earlier edge stays. Each nearer edge within eps overwrites
        // foundIndex, kind, point and the scene's selected line together, so they all describe the
        // same edge at the end.
        if (d >= best)
            continue;
        best = d;
        if (d >= eps)
            continue;
        foundIndex = i;
        kind = kAsse;
        point = foot;
        s->setSelectedLine(e);
        found = true;
        // While something is being drawn, the perpendicular dropped from start replaces the plain
        // foot if the cursor is near that perpendicular. It is skipped when start already sits on
        // the foot, as no direction would be left to measure.
        if (!utility::comparePointFuzzy(start, foot) && drawing && o.aggancioOrtogonale) {
            const QPointF square = utility::orthogonalProjection(e, start);
            if (utility::distancePointToLine(cursor, QLineF(start, square)) < eps) {
                point = square;
                kind = kOrthogonal;
            }
        }
    }
    return found;
}

// Start must lie on an edge's band; point is then pulled onto the perpendicular or the parallel
// through start. Edges are tried in order and the first that yields a line ends the search.
bool CTipoSolSpezRec::findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps)
{
    Documento* win = myDocument();
    if (!win || ElementKinds::is(parentItem(), TYPE_WALL))
        return false;
    const tipoPOG& o = win->gPOG;
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const int edges = m_chiuso ? n : n - 1;
    ScenaDocumento* s = getScene();
    const QGraphicsView* view = primaVista(ScenaDocumento::graficaDi(s));
    const qreal m11 = view ? std::fabs(view->transform().m11()) : 1;
    QPainterPathStroker stroker;
    // Dividing by the view scale keeps the band the same width on screen: at scale 2 it is 5 scene
    // units, 2.5 on either side of the edge. Without a view the scale counts as 1.
    stroker.setWidth(kBandaTraccia / (m11 > 0 ? m11 : 1));

    for (int i = 0; i < edges; ++i) {
        QLineF e(p.at(i), p.at((i + 1) % n));
        QPainterPath line(e.p1());
        line.lineTo(e.p2());
        if (!stroker.createStroke(line).contains(start))
            continue;
        const qreal a = e.angleTo(QLineF(start, point));

        if (o.tracciamentoOrtogonale
            && utility::distancePointToLine(point, utility::orthogonalSegment(e, start)) < eps) {
            kind = kOrthogonal;
            // The edge is reversed when the side test fails, so findOrthogonalPoint gets it with
            // the same orientation relative to point.
            if (!Destra(point, e))
                e = QLineF(e.p2(), e.p1());
            point = utility::findOrthogonalPoint(e, point, start);
            if (s) {
                // The traced line may run into another element; its attach point then replaces the
                // free point and the kind becomes kAsse. The cast gives null for an item of
                // another type, which leaves the perpendicular result as it is.
                auto* element = dynamic_cast<CTipiElementi*>(s->primoAlPick(point, this));
                QPointF hit;
                if (element && element->findAttachPoint(start, point, hit)) {
                    point = hit;
                    kind = kAsse;
                }
            }
            return true;
        }
        if (o.tracciamentoParallelo && utility::distancePointToLine(point, e) < eps) {
            if (a < 5) {
                point = utility::findParallePoint(QLineF(e.p2(), e.p1()), point, start);
                kind = kAsseTrac;
                return true;
            }
            // Here the cursor lies back towards the edge's first point: for an edge from (0, 0) to
            // (10, 0), start (5, 0) and point (1, 0) give 180 degrees.
            if (a > 175 && a < 185) {
                point = utility::findParallePoint(e, point, start);
                kind = kAsseTrac;
                return true;
            }
        }
    }
    return false;
}

bool CTipoSolSpezRec::findAttachPoint(QPointF from, QPointF to, QPointF& out)
{
    return ShapeSnap::agganciaAlContorno(scene(), getScenePolygon(), m_chiuso, from, to, out);
}

bool CTipoSolSpezRec::containsPoint(QPointF p) const
{
    return shape().contains(p);
}

QPointF CTipoSolSpezRec::getCenter()
{
    // Kept in scene coordinates already.
    return m_baricentro;
}

QRectF CTipoSolSpezRec::getBox()
{
    // Encloses the vertices in scene coordinates, whereas boundingRect() is in the item's own.
    return getScenePolygon().boundingRect();
}
