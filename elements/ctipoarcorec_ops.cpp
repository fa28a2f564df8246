// The arc's answers to the drawing tools and the editing tools: snap points,
// guidance, transforms, stretch, offsets, and its conversions into lines,
// segments and a quantity text.
#include "elements/conversionielementi.h"
#include "elements/ctipoarcorec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rarchiviounit.h"
#include "elements/shapetransforms.h"
#include "document/scenadocumento.h"

namespace {

// Number of arc points used where a polygon stands in for the curve: snapping on a distorted arc,
// stretching and cutting. Forty points make 39 chords, so a quarter circle is split into steps of
// about 2.3 degrees.
constexpr int kPuntiContorno = 40;
// Degrees of deviation, on either side, still taken as a right angle or a radial direction.
constexpr qreal kTolleranzaAngolo = 5;

qreal normalizzato(qreal degrees)
{
    // fmod keeps the sign of its argument: 390 becomes 30, while -30 stays negative and needs the
    // turn added to reach 330. A tiny negative can round up to 360, which the last line folds to
    // 0.
    qreal a = std::fmod(degrees, 360);
    if (a < 0)
        a += 360;
    return a >= 360 ? a - 360 : a;
}

bool entro(QPointF a, QPointF b, qreal eps)
{
    // A square test, not a round one: with eps 5 an offset of (4, 4) passes although it is about
    // 5.7 away. An offset of exactly eps fails.
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

QPointF piuVicino(QPointF a, QPointF b, QPointF p)
{
    return QLineF(a, p).length() < QLineF(b, p).length() ? a : b;
}

} // namespace

// --- snapping ---

bool CTipoArcoRec::findSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal eps)
{
    auto* s = ScenaDocumento::di(scene());
    Documento* win = myDocument();
    if (!s || !win)
        return false;
    const tipoPOG& o = win->gPOG;
    // An arc that is still an exact circle is solved with circle formulas. One distorted by its
    // transform falls through to the polygon version below.
    if (isArc()) {
        const QPointF c = mapToScene(m_center);
        // The radius is stored in item units, so a point of the circle is mapped and measured
        // again: radius 10 under a scale of 2 gives 20 in the scene.
        const qreal r = QLineF(c, mapToScene(m_center + QPointF(m_radius, 0))).length();
        if (o.aggancioBaricentro && entro(c, p, eps)) {
            p = c;
            kind = kBaricentro;
            return true;
        }
        // Lowered while the shape is tested and put back at the end of this branch. A return added
        // in between would leave it false.
        const bool withoutClick = win->selezioneSenzaClick;
        win->selezioneSenzaClick = false;
        bool found = false;
        if ((o.aggancioAsse || o.aggancioTangente) && shape().contains(mapFromScene(p))) {
            // Being inside the shape is already a hit, so p can come back unmoved if none of the
            // steps below finds a better point.
            kind = kAsse;
            found = true;
            if (o.aggancioAsse) {
                QPointF o1, o2;
                // The line through centre and cursor meets the circle at two opposite points, and
                // the nearer one is the cursor's projection. With centre (0, 0), radius 10 and
                // cursor (8, 0), the choice is (10, 0) over (-10, 0).
                if (FindLineCircleIntersections(c.x(), c.y(), r, c, p, o1, o2)) {
                    QPointF on = piuVicino(o1, o2, p);
                    if (start != on && FindLineCircleIntersections(c.x(), c.y(), r, start, on, o1, o2))
                        on = piuVicino(o1, o2, p);
                    p = on;
                }
                if (start != p && (s->getPolyToDraw() || s->getSegToDraw()) && o.aggancioOrtogonale) {
                    // Close to 0 or 360 means the segment being drawn heads for the centre and so
                    // meets the circle squarely. angleTo never returns a negative, so a deviation
                    // of -3 arrives as 357 and both ends of the range need a test.
                    const qreal a = QLineF(p, c).angleTo(QLineF(start, p));
                    if ((a < kTolleranzaAngolo || a > 360 - kTolleranzaAngolo)
                        && FindLineCircleIntersections(c.x(), c.y(), r, start, c, o1, o2)) {
                        p = o2;
                        kind = kOrthogonal;
                    }
                }
            }
            const qreal d = QLineF(start, c).length();
            // Tangents exist only from outside the circle; this also keeps asin and the square
            // root within their domain. With r = 3 and d = 5 the touching points lie 4 away from
            // start, about 36.9 degrees to either side of the line to the centre.
            if (o.aggancioTangente && d > r) {
                const qreal beta = std::asin(r / d);
                const qreal theta = qDegreesToRadians(QLineF(start, c).angle());
                const qreal along = std::sqrt(d * d - r * r);
                QPointF t1, t2;
                utility::PtPolareRadDbl(start, along, -theta - beta, t1);
                utility::PtPolareRadDbl(start, along, beta - theta, t2);
                // p may already have been moved onto the circle by the axis step, so closeness is
                // measured from there.
                if (entro(t1, p, eps)) {
                    p = t1;
                    kind = kTangente;
                }
                if (entro(t2, p, eps)) {
                    p = t2;
                    kind = kTangente;
                }
            }
        }
        win->selezioneSenzaClick = withoutClick;
        return found;
    }

    // The points are mapped to the scene first, so the polygon follows the distorted shape and can
    // be compared with the cursor directly.
    const QPolygonF list = mapToScene(puntiArco(kPuntiContorno));
    bool clockwise = false;
    QPointF centroid;
    double area = 0, perimeter = 0, length = 0;
    utility::areaPerimetro(list, true, clockwise, centroid, area, perimeter, length);
    if (o.aggancioBaricentro && entro(centroid, p, eps)) {
        p = centroid;
        kind = kBaricentro;
        return true;
    }
    if (!o.aggancioAsse || !shape().contains(mapFromScene(p)))
        return false;
    const qreal tolerance = 10 * eps;
    qreal best = 1e99;
    bool found = false;
    // p is overwritten inside the loop; this keeps the point the call came with, for the guide
    // line below.
    const QPointF cursor = p;
    const int n = list.size();
    for (int i = 0; i < n; ++i) {
        // The modulo closes the outline. The last edge is the chord of an open arc, or the second
        // radius of a sector, whose list starts with the centre.
        const QLineF edge(list.at(i), list.at((i + 1) % n));
        const QPointF foot = utility::IntersectPerp(edge, p);
        // The foot of the perpendicular may fall on the edge's extension, so it has to lie on the
        // edge itself and within the shape.
        if (!shape().contains(mapFromScene(foot)) || !PtInternoSegDbl(foot, edge))
            continue;
        const qreal d = QLineF(foot, p).length();
        if (d >= best)
            continue;
        best = d;
        if (d >= tolerance)
            continue;
        p = foot;
        kind = kAsse;
        found = true;
        if (start != p && (s->getPolyToDraw() || s->getSegToDraw()) && o.aggancioOrtogonale) {
            // Near 90 or 270 the drawn segment meets this edge squarely, from one side or the
            // other.
            const qreal a = edge.angleTo(QLineF(start, p));
            QLineF guide;
            if (std::fabs(a - 90) < kTolleranzaAngolo)
                guide = edge;
            else if (std::fabs(a - 270) < kTolleranzaAngolo)
                guide = QLineF(foot, cursor);
            // A guide is null when neither angle matched, or when the cursor sits right on the
            // foot; p then stays on the foot as a plain edge snap.
            if (!guide.isNull()) {
                p = utility::findOrthogonalPoint(guide, p, start);
                QPointF x;
                // Brings the adjusted point back onto the edge, by crossing the drawn line with
                // it.
                if (IntersezioneRettaDbl(QLineF(start, p), edge, x))
                    p = x;
                kind = kOrthogonal;
            }
        }
    }
    return found;
}

bool CTipoArcoRec::findFromSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal eps)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    // Radius and tangent directions are taken from the stored circle, so a distorted arc offers no
    // guidance.
    if (!win || !s || !isArc())
        return false;
    const QPointF c = mapToScene(m_center);
    const QLineF radial(c, start);
    // A start on the centre has no radial direction, and without one there is no tangent either.
    if (radial.length() <= 0)
        return false;
    const QLineF tangent = utility::orthogonalSegment(radial, start);
    // Guidance along the radius is tried before the tangent, so it wins when the cursor is near
    // both, as it is close to start.
    if (win->gPOG.tracciamentoParallelo && utility::distancePointToLine(p, radial) < eps) {
        const QLineF direction = Destra(p, tangent) ? QLineF(start, c) : QLineF(c, start);
        p = utility::findParallePoint(direction, p, start);
        kind = kOrthogonal;
        QGraphicsView* view = s->grafica()->views().value(0);
        const QList<QGraphicsItem*> under = s->itemsAt(p, Qt::IntersectsItemShape, Qt::DescendingOrder,
                                                       view ? view->transform() : QTransform());
        for (QGraphicsItem* item : under) {
            // Skips this arc and the items still being drawn. The break below then stops at the
            // first other item, so just the topmost one can catch the point.
            if (item == this || item == s->getMurToDraw() || item == s->getSegToDraw())
                continue;
            // The cursor is passed by value and the result by reference, so the same p can serve
            // as both.
            if (auto* element = dynamic_cast<CTipiElementi*>(item);
                element && element->findAttachPoint(start, p, p))
                kind = kAsse;
            break;
        }
        return true;
    }
    if (win->gPOG.tracciamentoOrtogonale && utility::distancePointToLine(p, tangent) < eps) {
        const QLineF line = Destra(p, QLineF(c, start)) ? QLineF(c, start) : QLineF(start, c);
        p = utility::findOrthogonalPoint(line, p, start);
        kind = kTangente;
        return true;
    }
    return false;
}

bool CTipoArcoRec::findAttachPoint(QPointF a, QPointF b, QPointF& out)
{
    const QGraphicsScene* s = scene();
    if (!s || !isArc())
        return false;
    const QPointF c = mapToScene(m_center);
    const qreal r = QLineF(c, mapToScene(m_center + QPointF(m_radius, 0))).length();
    // Five screen pixels turned into scene units through the first view, so the catch range feels
    // the same at different zooms.
    const qreal tol = utility::pixelToSceneTolerance(s->views().value(0), 5);
    if (!utility::isPointOnCircumference(c, r, b, tol))
        return false;
    out = utility::closestCircleSegmentIntersection(c, r, a, b);
    return true;
}

// --- transforms ---

void CTipoArcoRec::trasla(qreal dx, qreal dy)
{
    // Only the item's position moves. Centre, radius and angles are in item coordinates, and the
    // labels are children, so nothing has to be rebuilt.
    setPos(pos() + QPointF(dx, dy));
}

void CTipoArcoRec::deforma(QPointF centre, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz)
{
    CTipiElementi::deforma(centre, v, fx, fy, fz);
    updateHandles();
    updateLabels();
}

void CTipoArcoRec::inverti(QPointF centre, Ogre::Vector3 v, bool asseX, bool asseY)
{
    if (!asseX && !asseY)
        return;
    if (!isArc()) {
        // Calls the base version directly, because this class's own deforma would refresh grips
        // and labels once more before the refresh below.
        CTipiElementi::deforma(centre, v, asseX ? -1 : 1, asseY ? -1 : 1, 1);
    } else {
        // The circle itself is mirrored, so the arc stays an exact circle:
        // its centre goes across the axis and its ends swap to keep running
        // counter-clockwise.
        const QPointF axis = mapFromScene(centre);
        // Works on copies, so that with both flags the second mirror starts from the result of the
        // first. Angles 20 to 70 become 110 to 160 across x, then 200 to 250 across y, which is a
        // half turn.
        QPointF c = m_center;
        qreal startAngle = m_angoloIniziale;
        qreal endAngle = m_angoloFinale;
        if (asseX) {
            c.setX(2 * axis.x() - c.x());
            // Mirroring reverses the direction of travel, so the new start comes from the old end.
            // Without the swap, 20 to 70 would become 160 to 110 and draw the other 310 degrees of
            // the circle.
            const qreal s = 180 - endAngle;
            endAngle = 180 - startAngle;
            startAngle = s;
        }
        if (asseY) {
            c.setY(2 * axis.y() - c.y());
            const qreal s = -endAngle;
            endAngle = -startAngle;
            startAngle = s;
        }
        prepareGeometryChange();
        m_center = c;
        // The mirrored values can be negative: 20 to 70 across y alone gives -70 to -20, stored as
        // 290 to 340.
        m_angoloIniziale = normalizzato(startAngle);
        m_angoloFinale = normalizzato(endAngle);
        rebuildPath();
    }
    updateHandles();
    updateLabels();
}

void CTipoArcoRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    const QTransform t = ShapeTransforms::rotoTraslazione(centre, translation, angle, scale);
    // The scene mapping of the arc followed by t, split again into the
    // item's own transform and its position in the parent.
    const QTransform parentScene = parentItem() ? parentItem()->sceneTransform() : QTransform();
    // Qt multiplies transforms left to right: item to scene, then the movement, then scene to
    // parent. Leaving out the last factor would apply the parent's transform twice.
    const QTransform m = sceneTransform() * t * parentScene.inverted();
    // The translation goes into the position alone; kept in the matrix too, it would count double.
    // The stored circle is not touched.
    setTransform(QTransform(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0));
    setPos(m.dx(), m.dy());
    updateHandles();
    updateLabels();
}

void CTipoArcoRec::stretch(QLineF line, qreal before, qreal after)
{
    // Cleared first, so a caller never picks up the result of an earlier stretch. A polyline has
    // to be collected before the next call.
    m_sostitutoStirato = nullptr;
    if (ShapeTransforms::spostaOltreAsse(*this, getBox(), line, before, after))
        return;
    // Crossed: an open polyline on the arc's points takes its place. It is
    // handed to the caller, which adds it and drops the arc in its undo step.
    CTipoSolSpezRec* poly = MemorizzaSpezzataRec(mapToParent(puntiArco(kPuntiContorno)), false);
    poly->setMyDocument(myDocument());
    poly->setParentItem(parentItem());
    poly->setColoreArea(coloreArea());
    if (fill())
        poly->setIndexFill(indexFill(), typefill(tipoFill()));
    poly->setChiuso(false);
    poly->setPen(pen());
    poly->setPenSpessore(spessore());
    poly->createSelectionPolygon();
    // The polyline does the actual stretching, with the same line and amounts, and the arc keeps
    // its own geometry.
    poly->stretch(line, before, after);
    poly->aggiornaPos();
    poly->setSelectableMovable();
    m_sostitutoStirato = poly;
}

void CTipoArcoRec::espandiRiduci(QPointF amount)
{
    prepareGeometryChange();
    // Only x is used, and centre and angles stay, so the result is concentric: radius 50 with x =
    // -10 becomes 40.
    m_radius += amount.x();
    rebuildPath();
    updateHandles();
    updateLabels();
}

void CTipoArcoRec::elaboraParallelo(qreal distance, bool)
{
    // The offset resizes this arc in place; no second arc is created.
    espandiRiduci(QPointF(distance, distance));
}

// --- conversions ---

QList<QLineFEx> CTipoArcoRec::convertToLines()
{
    QList<QLineFEx> out;
    // toFillPolygon flattens the curves and closes the outline, so an open arc yields its chord as
    // a line as well. An empty path gives no lines.
    const QPolygonF p = mapToScene(path().toFillPolygon(QTransform()));
    for (int i = 0; i + 1 < p.size(); ++i)
        out.append(QLineFEx(QLineF(p.at(i), p.at(i + 1)), this));
    return out;
}

bool CTipoArcoRec::Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line)
{
    Documento* win = myDocument();
    if (!win || !win->currentLayer())
        return false;
    CTipoSolSpezRec* polygon = ConversioniElementi::itemToSol(this, kPuntiContorno, win->currentLayer(), true);
    // The cut runs on the polygon built from the arc; if none could be made, the result is false.
    return polygon && polygon->Taglia(a, b, line);
}

void CTipoArcoRec::convertToSegments(CTipoLucRec* floor)
{
    if (!floor)
        return;
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    const QList<QLineFEx> lines = convertToLines();
    for (const QLineFEx& line : lines) {
        // The lines are in scene coordinates, while a segment lives in those of its parent, the
        // floor.
        auto* seg = new CTipoSegRec(QLineF(floor->mapFromScene(line.p1()), floor->mapFromScene(line.p2())),
                                    floor, nullptr);
        seg->setMyDocument(win);
        if (s) {
            // The scene's highest z grows with each segment, so later ones lie above earlier ones:
            // from 3.00 to 3.01, then 3.02.
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
            seg->setZValue(s->zValueMassimo());
        }
        seg->setPen(pen());
        seg->setRotation(rotation());
        seg->setQuotaSegP1(0);
        seg->setQuotaSegP2(0);
        seg->aggiornaPos();
        seg->setSelectableMovable();
        seg->addLabels();
        seg->addHandles();
        // Each segment is pushed as its own command, and none while the document has undo
        // suspended.
        if (win && !win->sospendiUndoRedo())
            win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
    }
}

void CTipoArcoRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || tipoDiComputazione() == kNumero || !win->defaultText())
        return;
    // The caches may be older than the arc's last edit.
    areaPerimetro();
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* area = win->FormatArea();
    QString text;
    // The chosen quantity decides the number: the closed perimeter for a length, twice the area
    // for two faces (12.5 is written as 25), the plain area otherwise.
    switch (tipoDiComputazione()) {
    case kLunghezza:
    case kPerimetro:
        text = length->formatReal(m_perimetro) + QLatin1Char(' ') + length->unitaDiMisuraStr();
        break;
    case kDueSuperfici:
        text = area->formatReal(2 * m_area) + QLatin1Char(' ') + area->unitaDiMisuraStrArea();
        break;
    default: text = area->formatReal(m_area) + QLatin1Char(' ') + area->unitaDiMisuraStrArea(); break;
    }
    // Parented to the arc's parent, not to the arc, so the text stays put when the arc is later
    // moved.
    auto* label = new CTipoTxtRec(win->defaultText(), parentItem());
    label->setMyDocument(win);
    label->setFlag(QGraphicsItem::ItemIsSelectable, true);
    label->setFlag(QGraphicsItem::ItemIsMovable, true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setPlainText(text);
    // A value of 50 gives a scale of 2; zero falls back to 1 instead of dividing.
    const qreal k = win->getPixelCm() != 0 ? 100 / win->getPixelCm() : 1;
    label->setScale(k);
    const QRectF box = label->boundingRect();
    const QPointF middle = mapToScene(boundingRect().center());
    // The box is measured unscaled, so half of it is multiplied by k to centre the text: a 40 by
    // 10 box at scale 2 starts 40 left of and 10 above the middle.
    const QPointF corner = middle - QPointF(box.width() * k / 2, box.height() * k / 2);
    label->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(corner) : corner);
    if (ScenaDocumento* s = getScene()) {
        s->setzValueMassimo(s->zValueMassimo() + 0.1);
        label->setZValue(s->zValueMassimo());
    }
}
