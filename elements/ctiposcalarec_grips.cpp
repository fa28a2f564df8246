// The stair's nine grips and how they reshape it, its three labels and its
// tracing aid from its own edges.
#include "elements/manigliedipinte.h"
#include "elements/ctiposcalarec.h"

#include <cmath>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/figlielemento.h"
#include "elements/formacomune.h"
#include "elements/labelgraphics.h"
#include "elements/nogeometrysignals.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"

namespace {

// Places the stair's grips, turns a dragged one into a new rectangle, and sizes and words the
// labels. A drag enters at handlePositionChange, which settles the point, then goes through
// updateCustomItem, where the rectangle is replaced before the tread depth, 3D view and labels are
// brought up to date with it. Grip positions and label texts are worked out from rect() at each
// call, so the rectangle is the one source they share. The tracing aid stands apart: it only reads
// the edges, to line up a point that is being drawn.
constexpr int kUltimaManiglia = 8;
// The tracing band around each edge, in screen pixels.
constexpr double kBandaTraccia = 10;

// In item coordinates: 0 is the centre, 1 to 4 the middles of the left, right, top and bottom
// edges, 5 to 8 the corners clockwise from the top left. For a rectangle at (0, 0) of 300 by 100,
// grip 2 is (300, 50) and grip 7 is (300, 100). updateCustomItem passes the same numbers to
// ShapeGrips::dragged, so the two must agree.
QPointF posizioneManiglia(int i, const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (i) {
    case 0: return QPointF(x + w / 2, y + h / 2);
    case 1: return QPointF(x, y + h / 2);
    case 2: return QPointF(x + w, y + h / 2);
    case 3: return QPointF(x + w / 2, y);
    case 4: return QPointF(x + w / 2, y + h);
    case 5: return r.topLeft();
    case 6: return r.topRight();
    case 7: return r.bottomRight();
    case 8: return r.bottomLeft();
    default: return QPointF();
    }
}

} // namespace

// --- grips ---

void CTipoScalaRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    const QRectF r = rect();
    // Runs from 0 to 8 inclusive, nine grips, which is the count totalHandles() returns; change
    // both together.
    for (int i = 0; i <= kUltimaManiglia; ++i)
        out.append(DescrizioneManiglia{i, posizioneManiglia(i, r), 10000,
                                       i == 0 ? DescrizioneManiglia::Origine : DescrizioneManiglia::Semplice});
}

void CTipoScalaRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoScalaRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

void CTipoScalaRec::handlePositionChange(QPointF start, QPointF pos, RectHandle* grip)
{
    if (!grip)
        return;
    const QPointF q = ShapeGrips::puntoManiglia(this, getScene(), grip, start, pos);
    if (grip->canMove())
        grip->setPosNoSignal(q);
    // The guard lives until the function returns, so it covers the whole reshaping below.
    const NoGeometrySignals quiet(grip);
    updateCustomItem(grip->index(), q);
}

void CTipoScalaRec::updateCustomItem(int index, QPointF q)
{
    // The centre grip and unknown indices reshape nothing; they deselect the stair.
    if (index < 1 || index > kUltimaManiglia) {
        setSelected(false);
        return;
    }
    // boundingRect() is rect() itself, so Qt has to hear of the change before the rectangle is
    // replaced.
    prepareGeometryChange();
    setRect(ShapeGrips::dragged(index, rect(), q));
    // Must follow setRect, as the depth is derived from the new rectangle; paint() spaces the
    // treads by it.
    calcPedata();
    if (vista3D()->presente())
        update3D();
    updateLabels();
}

// --- labels ---

double CTipoScalaRec::labelScale() const
{
    const QTransform t = transform();
    // Length of the item's x unit vector after its transform, so a rotation alone leaves it at 1.
    const double own = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    double view = 1;
    const QGraphicsScene* s = scene();
    if (s && !s->views().isEmpty()) {
        const double m11 = s->views().first()->transform().m11();
        if (std::fabs(m11) > 1e-12)
            view = m11;
    }
    // Undoes both the zoom and the item's own scale, so the text keeps its size on screen: zoom 2
    // and own scale 0.5 give (1 / 2) / 0.5 = 1.
    return own > 1e-12 ? (1 / view) / own : 1 / view;
}

namespace {

// A label's transform t for a text box in an element placed by placed: on
// a mirrored element the text is turned over in its own box, the way that
// leaves it reading left to right (upwards when it stands upright), so that
// it never reads backwards.
QTransform leggibile(QTransform t, const QRectF& box, const QTransform& placed)
{
    // A negative determinant means the placement mirrors; otherwise the label stays as it is.
    if (placed.m11() * placed.m22() - placed.m12() * placed.m21() >= 0)
        return t;
    // Both candidates flip the box onto itself, so the label keeps its place: with width 40, x = 0
    // goes to 40 and 40 to 0.
    QTransform acrossX = t;
    acrossX.translate(box.width(), 0);
    acrossX.scale(-1, 1);
    QTransform acrossY = t;
    acrossY.translate(0, box.height());
    acrossY.scale(1, -1);
    const QLineF reading = (acrossX * placed).map(QLineF(0, 0, 1, 0));
    // The tolerance keeps rounding noise in dx from deciding for upright text; there a negative
    // dy, upwards in the scene, counts as forwards.
    const bool forwards = std::fabs(reading.dx()) > 1e-9 * reading.length() ? reading.dx() > 0 : reading.dy() < 0;
    return forwards ? acrossX : acrossY;
}

} // namespace

void CTipoScalaRec::placeLabel(LabelGraphics* label)
{
    Documento* win = myDocument();
    MyFormatter* length = win ? win->FormatLunghezza() : nullptr;
    const auto testo = [length](double value) {
        return length ? length->formatReal(value) : QString::number(value);
    };
    const double s = labelScale();
    const QRectF r = rect();
    if (label->index() == 0) {
        // Refreshes the cached perimeter, which setRect leaves at its old value.
        areaPerimetro();
        label->setPlainText(
            QCoreApplication::translate("CTipiElementi", "Perimetro: ") + testo(m_perimetro)
            + QStringLiteral("\n") + QCoreApplication::translate("CTipiElementi", "Quota     : ")
            + testo(scalaQuota) + QStringLiteral("\n")
            + QCoreApplication::translate("CTipiElementi", "Dislivello: ") + testo(dislivello));
        label->setTransform(leggibile(QTransform::fromScale(s, s), label->boundingRect(), sceneTransform()));
        label->setPos(r.topRight());
        return;
    }
    QLineF edge;
    if (label->index() == 1)
        edge = QLineF(r.topLeft(), r.topRight());
    else if (label->index() == 2)
        edge = QLineF(r.bottomLeft(), r.topLeft());
    else
        return;
    label->setPlainText(testo(edge.length()));
    const QRectF box = label->boundingRect();
    const QPointF mid = (edge.p1() + edge.p2()) / 2;
    QTransform t;
    t.translate(mid.x(), mid.y());
    // Qt applies these calls to the text in reverse: scale, centre it with its bottom on the edge,
    // turn, move to the middle. The left edge runs from bottom to top, angle 90, so its text reads
    // upwards.
    t.rotate(-edge.angle());
    t.translate(-s * box.width() / 2, -s * box.height());
    t.scale(s, s);
    label->setPos(0, 0);
    label->setTransform(leggibile(t, box, sceneTransform()));
}

void CTipoScalaRec::addLabels()
{
    removeAllLabel();
    Documento* win = myDocument();
    for (int i = 0; i < 3; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(win);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // Must come before placeLabel, which chooses text and position by the index.
        label->setIndex(i);
        placeLabel(label);
    }
}

void CTipoScalaRec::updateLabels()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child))
            placeLabel(label);
    }
}

void CTipoScalaRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
}

// --- tracing aid ---

bool CTipoScalaRec::findFromSnap(TipoSelezione& sel, QPointF start, QPointF& point, qreal eps)
{
    Documento* win = myDocument();
    if (!win)
        return false;
    const tipoPOG& o = win->gPOG;
    const QRectF r = rect();
    const QPolygonF outline = mapToScene(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
    if (outline.size() < 2)
        return false;
    QPainterPathStroker stroker;
    // The band is divided by the view scale to stay constant on screen: at scale 2 it is 5 scene
    // units wide, 2.5 on each side of the edge.
    stroker.setWidth(kBandaTraccia / FormaComune::scalaVista(this));
    for (int i = 0; i < outline.size(); ++i) {
        QLineF edge(outline.at(i), outline.at((i + 1) % outline.size()));
        QPainterPath line(edge.p1());
        line.lineTo(edge.p2());
        // It is the start of the traced line that must lie near the edge, not the moving point.
        if (!stroker.createStroke(line).contains(start))
            continue;
        // Within (-180, 180]: a point just on the far side of the edge is
        // 359 degrees away counter-clockwise, and as near as one at 1.
        double a = edge.angleTo(QLineF(start, point));
        if (a > 180)
            a -= 360;
        if (o.tracciamentoOrtogonale
            && utility::distancePointToLine(point, utility::orthogonalSegment(edge, start)) < eps) {
            if (!Destra(point, edge))
                edge = QLineF(edge.p2(), edge.p1());
            point = utility::findOrthogonalPoint(edge, point, start);
            sel = kOrthogonal;
            return true;
        }
        if (o.tracciamentoParallelo && utility::distancePointToLine(point, edge) < eps) {
            // The edge is made to run against the movement: at a = 3 it is reversed, at a = -177
            // it already does and is kept, at a = 40 the movement is not parallel and the next
            // edge is tried.
            if (std::fabs(a) < 5)
                edge = QLineF(edge.p2(), edge.p1());
            else if (std::fabs(std::fabs(a) - 180) >= 5)
                continue;
            point = utility::findParallePoint(edge, point, start);
            sel = kAsseTrac;
            if (ScenaDocumento* s = getScene())
                s->setSelectedLine(edge);
            return true;
        }
    }
    // Here sel and point are still as the caller passed them, since both are written only just
    // before a true return.
    return false;
}
