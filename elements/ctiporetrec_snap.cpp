// Where the cursor catches on a rectangle: its corners, its centre, its
// sides, and the traced lines that start from a side.
#include "elements/ctiporetrec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"
#include "elements/shapesnap.h"
#include "document/scenadocumento.h"

namespace {

// Width of the band about a side that tracing starts from, screen pixels.
constexpr qreal kBandaTraccia = 10;

// Compares each axis alone, so the catching area is a square: with eps 5 an offset of (4, 4) is
// near, though its distance is about 5.66. An offset of exactly eps is not.
bool vicino(const QPointF& a, const QPointF& b, qreal eps)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

bool coincidenti(const QPointF& a, const QPointF& b)
{
    // qFuzzyCompare works relative to the values and fails against zero; adding 1 lets 0 and 1e-13
    // count as equal.
    return qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(a.y() + 1, b.y() + 1);
}

using ShapeSnap::primaVista;

} // namespace

// Tries corners, then the centroid, then the sides, each only if its option is on. The first two
// return at once, so a corner wins over the sides meeting there. The point comes in as the cursor
// and goes out as the caught place, in scene coordinates; when nothing catches, point and kind
// stay as they were.
bool CTipoRetRec::findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps)
{
    ScenaDocumento* s = getScene();
    Documento* win = myDocument();
    if (!s || !win)
        return false;
    const tipoPOG& o = win->gPOG;
    const QRectF r = rect();
    if (o.aggancioVertici) {
        const QPointF corners[] = {r.bottomLeft(), r.bottomRight(), r.topRight(), r.topLeft()};
        for (const QPointF& c : corners) {
            const QPointF at = mapToScene(c);
            if (vicino(at, point, eps)) {
                point = at;
                kind = kEstremo1;
                return true;
            }
        }
    }
    const QPolygonF p = getScenePolygon();
    bool clockwise = false;
    QPointF centroid;
    double a = 0, perimeter = 0, length = 0;
    utility::areaPerimetro(p, true, clockwise, centroid, a, perimeter, length);
    if (o.aggancioBaricentro && vicino(centroid, point, eps)) {
        point = centroid;
        kind = kBaricentro;
        return true;
    }
    bool found = false;
    if (o.aggancioAsse && shape().contains(mapFromScene(point))) {
        // Starting from eps, the best distance is both the limit and the record: a foot at eps or
        // farther is skipped, and on a tie the earlier side stays.
        qreal best = eps;
        for (int i = 0; i < 4; ++i) {
            const QLineF side(p.at(i), p.at((i + 1) % 4));
            const QPointF foot = utility::IntersectPerp(side, point);
            if (!shape().contains(mapFromScene(foot)) || !PtInternoSegDbl(foot, side))
                continue;
            const qreal d = QLineF(foot, point).length();
            if (d >= best)
                continue;
            best = d;
            kind = kAsse;
            point = foot;
            s->setSelectedLine(side);
            found = true;
            // The perpendicular catch needs a line being drawn and a start apart from the caught
            // point, or there would be no direction to measure. Otherwise the plain side catch
            // stands.
            if (coincidenti(start, point) || (!s->getPolyToDraw() && !s->getSegToDraw()))
                continue;
            const qreal angle = side.angleTo(QLineF(start, point));
            // Up to 5 degrees off the perpendicular is accepted: 87 is taken, 84 is not. The
            // corrected point is then brought back to where the line from start meets the side's
            // line, unless the two are parallel.
            if (o.aggancioOrtogonale && (std::fabs(angle - 90) < 5 || std::fabs(angle - 270) < 5)) {
                point = utility::findOrthogonalPoint(side, point, start);
                QPointF x;
                if (QLineF(start, point).intersects(side, &x) != QLineF::NoIntersection)
                    point = x;
                kind = kOrthogonal;
            }
        }
    }
    return found;
}

// Tracing works from the start point, not the cursor: a side counts only if start lies in the band
// about it, and the cursor is then drawn onto the perpendicular or the parallel. The perpendicular
// is tried first, and the first side that fits ends the search.
bool CTipoRetRec::findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps)
{
    Documento* win = myDocument();
    if (!win)
        return false;
    const tipoPOG& o = win->gPOG;
    const QPolygonF p = getScenePolygon();
    ScenaDocumento* s = getScene();
    const QGraphicsView* view = primaVista(ScenaDocumento::graficaDi(s));
    const qreal m11 = view ? std::fabs(view->transform().m11()) : 1;
    QPainterPathStroker stroker;
    // Dividing by the zoom keeps the band the same width on screen: at a zoom of 2 it is 5 scene
    // units wide. Without a view, or with a zero factor, the zoom counts as 1.
    stroker.setWidth(kBandaTraccia / (m11 > 0 ? m11 : 1));
    for (int i = 0; i < 4; ++i) {
        QLineF side(p.at(i), p.at((i + 1) % 4));
        QPainterPath line(side.p1());
        line.lineTo(side.p2());
        if (!stroker.createStroke(line).contains(start))
            continue;
        const qreal a = side.angleTo(QLineF(start, point));
        if (o.tracciamentoOrtogonale
            && utility::distancePointToLine(point, utility::orthogonalSegment(side, start)) < eps) {
            // Swaps the ends of the local copy when Destra says no, before findOrthogonalPoint
            // uses the side's direction.
            if (!Destra(point, side))
                side = QLineF(side.p2(), side.p1());
            point = utility::findOrthogonalPoint(side, point, start);
            kind = kOrthogonal;
            if (s) {
                // If another element lies under the traced point, its outline may take the point
                // over, and the kind becomes kAsse. The cast gives null for items that are not
                // elements.
                auto* element = dynamic_cast<CTipiElementi*>(s->primoAlPick(point, this));
                if (element && element->findAttachPoint(start, point, point))
                    kind = kAsse;
            }
            return true;
        }
        if (o.tracciamentoParallelo && utility::distancePointToLine(point, side) < eps) {
            // The angle runs from 0 up to 360. Near 0 the cursor goes the way of the side, and the
            // side is passed reversed; near 180 it goes the opposite way, and the side is passed
            // as it is.
            if (a < 5) {
                point = utility::findParallePoint(QLineF(side.p2(), side.p1()), point, start);
                kind = kAsseTrac;
                return true;
            }
            if (std::fabs(a - 180) < 5) {
                point = utility::findParallePoint(side, point, start);
                kind = kAsseTrac;
                return true;
            }
        }
    }
    return false;
}

bool CTipoRetRec::findAttachPoint(QPointF a, QPointF b, QPointF& out)
{
    // The outline is the scene polygon, so a, b and the result are scene points.
    return ShapeSnap::agganciaAlContorno(scene(), getScenePolygon(), true, a, b, out);
}
