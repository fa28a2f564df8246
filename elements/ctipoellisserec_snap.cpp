// Snapping onto circles and ellipses while other elements are drawn.
#include "elements/ctipoellisserec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/calcstatic.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"
#include "document/scenadocumento.h"

namespace {

constexpr int kPuntiContorno = 40;
// Degrees by which a drawn line may miss the right angle and still be snapped to it.
constexpr qreal kTolleranzaAngolo = 5;

// Guards the angle tests below: a line between two equal points has no direction.
bool diversi(QPointF a, QPointF b)
{
    return !utility::comparePointFuzzy(a, b);
}

// Restores the selection-without-click flag on leaving.
class SenzaClickSpento
{
public:
    // The old value is stored before the body clears the flag, and a null document is accepted.
    explicit SenzaClickSpento(Documento* win)
        : m_win(win)
        , m_was(win && win->selezioneSenzaClick)
    {
        if (m_win)
            m_win->selezioneSenzaClick = false;
    }
    ~SenzaClickSpento()
    {
        if (m_win)
            m_win->selezioneSenzaClick = m_was;
    }

private:
    Documento* m_win;
    bool m_was;
};

bool tracciaLineaOSegmento(const ScenaDocumento* s)
{
    return s && (s->getPolyToDraw() || s->getSegToDraw());
}

} // namespace

// p comes in as the cursor in scene coordinates and goes out as the snapped point; from is the
// start of the line being drawn. A circle is solved exactly, any other ellipse on its outline
// polygon. The centre is tried first and wins over the outline.
bool CTipoEllisseRec::findSnap(TipoSelezione& kind, QPointF from, QPointF& p, qreal tol)
{
    ScenaDocumento* s = getScene();
    Documento* win = myDocument();
    if (!s || !win)
        return false;
    const tipoPOG& o = win->gPOG;

    if (!isCircle()) {
        const QPolygonF outline = mapToScene(contorno(kPuntiContorno));
        bool clockwise = false;
        QPointF g;
        double a = 0, per = 0, l = 0;
        utility::areaPerimetro(outline, true, clockwise, g, a, per, l);
        if (o.aggancioBaricentro && std::fabs(g.x() - p.x()) < tol && std::fabs(g.y() - p.y()) < tol) {
            p = g;
            kind = kBaricentro;
            return true;
        }
        // It needs a name to live until the function returns; an unnamed object would restore the
        // flag at the end of this statement.
        const SenzaClickSpento band(win);
        if (!o.aggancioAsse || !shape().contains(mapFromScene(p)))
            return false;
        qreal best = 1e99;
        bool found = false;
        QLineF edge;
        const int n = outline.size();
        for (int i = 0; i < n; ++i) {
            const QLineF e(outline.at(i), outline.at((i + 1) % n));
            // The candidate on each side is the foot of the perpendicular from p, accepted if it
            // falls within the side, inside the shape and closer than tol.
            const QPointF f = utility::IntersectPerp(e, p);
            const qreal d = QLineF(p, f).length();
            if (!shape().contains(mapFromScene(f)) || !PtInternoSegDbl(f, e) || d >= best || d >= tol)
                continue;
            best = d;
            kind = kAsse;
            p = f;
            edge = e;
            found = true;
        }
        if (found && diversi(p, from) && tracciaLineaOSegmento(s) && o.aggancioOrtogonale) {
            const qreal angle = edge.angleTo(QLineF(from, p));
            if (std::fabs(angle - 90) < kTolleranzaAngolo || std::fabs(angle - 270) < kTolleranzaAngolo) {
                // A line meeting the side at 87 degrees is within the tolerance, and its end moves
                // to the foot of the perpendicular from the start, making it 90.
                p = utility::IntersectPerp(edge, from);
                kind = kOrthogonal;
            }
        }
        return found;
    }

    const QPointF c = mapToScene(m_centro);
    if (o.aggancioBaricentro && std::fabs(c.x() - p.x()) < tol && std::fabs(c.y() - p.y()) < tol) {
        p = c;
        kind = kBaricentro;
        return true;
    }
    const SenzaClickSpento band(win);
    if (!o.aggancioAsse && !o.aggancioTangente)
        return false;
    if (!shape().contains(mapFromScene(p)))
        return false;
    kind = kAsse;
    const qreal r = raggioXScena();
    if (o.aggancioAsse) {
        QPointF i1, i2;
        // The end stays on the line being drawn and takes the crossing nearer to the cursor. With
        // radius 50 about (0, 0), a start at (-100, 0) and the cursor at (48, 0), it goes to (50,
        // 0) and not to (-50, 0).
        if (FindLineCircleIntersections(c.x(), c.y(), r, from, p, i1, i2))
            p = QLineF(p, i1).length() < QLineF(p, i2).length() ? i1 : i2;
        if (diversi(p, from) && tracciaLineaOSegmento(s) && o.aggancioOrtogonale) {
            const qreal angle = QLineF(p, c).angleTo(QLineF(from, p));
            // A line that points at the centre crosses the circle at a right angle. The difference
            // may fall just above 0 or just below 360, so both ends are tested.
            if (angle < kTolleranzaAngolo || angle > 360 - kTolleranzaAngolo) {
                QPointF j1, j2;
                if (FindLineCircleIntersections(c.x(), c.y(), r, from, c, j1, j2)) {
                    p = j2;
                    kind = kOrthogonal;
                }
            }
        }
    }
    if (o.aggancioTangente && QLineF(from, p).length() > 1) {
        const qreal distance = QLineF(from, c).length();
        // No tangent exists from inside the circle, and asin needs a ratio of at most 1.
        if (distance > r) {
            const qreal theta = QLineF(from, c).angle() * M_PI / 180;
            // The radius, the tangent and the line to the centre form a right triangle. With
            // radius 30 and distance 50 the tangent is 40 long and leaves the centre line by about
            // 36.87 degrees, once on each side.
            const qreal beta = std::asin(r / distance);
            const qreal t = std::sqrt(distance * distance - r * r);
            for (const qreal a : {-theta - beta, beta - theta}) {
                QPointF tangent;
                PtPolareRadDbl(from, t, a, tangent);
                if (std::fabs(tangent.x() - p.x()) <= tol && std::fabs(tangent.y() - p.y()) <= tol) {
                    p = tangent;
                    kind = kTangente;
                }
            }
        }
    }
    return true;
}

// Guides a line that starts on the circle at start: along the radius, or along the tangent there.
// The radial guide is tested first, so it wins when the cursor is near both.
bool CTipoEllisseRec::findFromSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal tol)
{
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    if (!win || !isCircle())
        return false;
    const QPointF c = mapToScene(m_centro);
    const QLineF radial(c, start);
    const QLineF tangent = utility::orthogonalSegment(radial, start);
    if (win->gPOG.tracciamentoParallelo && utility::distancePointToLine(p, radial) < tol) {
        const QPointF along = utility::findParallePoint(radial, p, start);
        // On the side of the tangent where the cursor is.
        p = Destra(p, tangent) == Destra(along, tangent) ? along : start + (start - along);
        kind = kOrthogonal;
        if (s) {
            QList<QGraphicsItem*> under = s->itemsAt(p, Qt::IntersectsItemShape, Qt::DescendingOrder);
            // The circle itself and the elements being drawn would otherwise be found under their
            // own end point.
            under.removeAll(this);
            under.removeAll(s->getMurToDraw());
            if (CTipoSegRec* drawn = s->getSegToDraw())
                under.removeAll(drawn);
            if (!under.isEmpty()) {
                // p can be both the end and the result, because findAttachPoint takes the end by
                // value. A hit on the topmost element turns the snap into kAsse.
                if (auto* element = dynamic_cast<CTipiElementi*>(under.first());
                    element && element->findAttachPoint(start, p, p))
                    kind = kAsse;
            }
        }
        return true;
    }
    if (win->gPOG.tracciamentoOrtogonale && utility::distancePointToLine(p, tangent) < tol) {
        const QPointF along = utility::findOrthogonalPoint(radial, p, start);
        // When the point found lies across the radius from the cursor it is mirrored through
        // start: from start (50, 0), (50, 20) becomes (50, -20).
        p = Destra(p, radial) == Destra(along, radial) ? along : start + (start - along);
        kind = kTangente;
        return true;
    }
    return false;
}

bool CTipoEllisseRec::findAttachPoint(QPointF a, QPointF b, QPointF& out)
{
    if (!isCircle())
        return false;
    const QGraphicsScene* s = scene();
    QGraphicsView* view = s && !s->views().isEmpty() ? s->views().first() : nullptr;
    // Five pixels converted to scene units, so the reach looks the same at each zoom; without a
    // view it is 5 scene units.
    const qreal tol = view ? utility::pixelToSceneTolerance(view, 5) : 5;
    const QPointF c = mapToScene(m_centro);
    // The radius as the scene shows it: the transform may scale the circle.
    const qreal r = raggioXScena();
    // b has to be on the circumference already; out is written only when the function returns
    // true.
    if (!utility::isPointOnCircumference(c, r, b, tol))
        return false;
    out = utility::closestCircleSegmentIntersection(c, r, a, b);
    return true;
}
