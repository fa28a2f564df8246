// On-sheet editing of the arc element: its three grips, its two measurement
// labels, the grip drags, and its own mouse and selection handling.
#include "elements/manigliedipinte.h"
#include "elements/ctipoarcorec.h"

#include <cmath>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipoobjrec.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"

namespace {

// Passed with each grip description as its stacking value, the same for the three grips, so none
// of them outranks another.
constexpr qreal kZManiglie = 10000;

using ShapeGrips::gripsOf;

// The direction of p seen from c, degrees in [0, 360), counter-clockwise on
// screen.
qreal direzione(QPointF c, QPointF p)
{
    // Scene y grows downwards, so y is subtracted the other way round to make angles run
    // counter-clockwise on screen. Seen from (0, 0), the point (0, -5) gives atan2(5, 0), which is
    // 90 degrees; (0, 5) gives -90, which becomes 270.
    qreal a = qRadiansToDegrees(std::atan2(c.y() - p.y(), p.x() - c.x()));
    if (a < 0)
        a += 360;
    // A tiny negative angle plus 360 can round to exactly 360; it comes back as 0, so the range
    // stays half open.
    return a >= 360 ? a - 360 : a;
}

} // namespace

// --- grips ---

void CTipoArcoRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // The centre stays where it is: it is not dragged.
    out.append(DescrizioneManiglia{0, m_center, kZManiglie, DescrizioneManiglia::Origine, false});
    // The numbers are a contract with handlePositionChange: index 1 writes the start angle, and
    // whatever is above it writes the end angle.
    out.append(DescrizioneManiglia{1, startPoint(), kZManiglie});
    out.append(DescrizioneManiglia{2, endPoint(), kZManiglie});
}

void CTipoArcoRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoArcoRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

// Turns a drag of an end grip into a new angle and, unless Alt is held, a new radius. The two ends
// share one radius, so dragging one end outwards also moves the other. Since the arc runs
// counter-clockwise from start to end, pulling the start past the end wraps it round: from 10 to
// 90 degrees it spans 80, and with the start at 100 it spans 350.
void CTipoArcoRec::handlePositionChange(QPointF start, QPointF point, RectHandle* grip)
{
    if (!grip)
        return;
    const QPointF p = ShapeGrips::puntoManiglia(this, getScene(), grip, start, point);
    // With this flag off, the setPos below does not report the grip as moved again, which would
    // lead back into this handler. Each way out after this point has to restore the saved value.
    const bool sends = grip->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    if (grip->canMove())
        grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The centre grip changes no geometry; touching it just selects the arc.
    if (grip->index() < 1) {
        setSelected(true);
        grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
        return;
    }
    // On the centre the direction is undefined: the arc stays as it was and
    // the grip goes back to its end.
    const qreal distance = QLineF(m_center, p).length();
    if (distance > 1e-9) {
        const qreal a = direzione(m_center, p);
        // With Alt held the radius stays and only the angle follows the pointer, so the end slides
        // along its circle.
        if (!(QApplication::keyboardModifiers() & Qt::AltModifier))
            m_radius = distance;
        grip->setPos(p);
        if (grip->index() == 1)
            m_angoloIniziale = a;
        else
            m_angoloFinale = a;
        // Qt needs this call before the bounds change, or the scene index keeps the old rectangle
        // and leaves traces on screen. The new radius and angle show only once the path is
        // rebuilt.
        prepareGeometryChange();
        rebuildPath();
    }
    updateHandles();
    updateLabels();
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

// --- labels ---

void CTipoArcoRec::labelScale(qreal& sx, qreal& sy) const
{
    // Computes the factors that cancel the view's zoom and the arc's own scale, so that labels
    // keep their size on screen. A view at 2 and an arc scaled by 1.5 give dx = 3 and sx = 1/3. A
    // factor close to zero is left at 1 to avoid the division.
    sx = sy = 1;
    const QGraphicsScene* s = scene();
    if (!s && myDocument())
        s = myDocument()->scenaGrafica();
    const QTransform v = s && !s->views().isEmpty() ? s->views().first()->transform() : QTransform();
    const QTransform t = transform();
    // The length of the transformed x axis gives the scale whatever the rotation. The view's term
    // keeps its sign, so a mirrored view gets a mirrored label that still reads the right way.
    const qreal dx = v.m11() * std::hypot(t.m11(), t.m12());
    const qreal dy = v.m22() * std::hypot(t.m21(), t.m22());
    if (std::fabs(dx) > 1e-12)
        sx = 1 / dx;
    if (std::fabs(dy) > 1e-12)
        sy = 1 / dy;
}

void CTipoArcoRec::placeInfoLabel(LabelGraphics* label, qreal sx, qreal sy)
{
    // Refreshes the cached area and perimeter first, because the text below reads them.
    areaPerimetro();
    Documento* win = myDocument();
    MyFormatter* length = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* area = win ? win->FormatArea() : nullptr;
    MyFormatter* angle = win ? win->FormatAngle() : nullptr;
    if (length && area && angle)
        label->setPlainText(tr("Perimetro: ") + length->formatReal(m_perimetro) + QStringLiteral("\n")
                            + tr("Area     : ") + area->formatReal(m_area) + QStringLiteral("\n")
                            + tr("Ang.Iniz.: ") + angle->formatReal(m_angoloIniziale) + QStringLiteral("\n")
                            + tr("Ang.Fin. : ") + angle->formatReal(m_angoloFinale));
    label->setTransform(QTransform::fromScale(sx, sy));
    const QRectF r = boundingRect();
    label->setPos(r.x() + r.width(), r.y());
}

void CTipoArcoRec::placeRadiusLabel(LabelGraphics* label, qreal sx, qreal sy)
{
    const QLineF radiusLine(m_center, startPoint());
    Documento* win = myDocument();
    if (MyFormatter* length = win ? win->FormatLunghezza() : nullptr)
        label->setPlainText(length->formatReal(radiusLine.length()));
    const QRectF box = label->boundingRect();
    const QPointF m = radiusLine.center();
    QTransform t;
    // QTransform applies the last call first: the text's bottom centre goes to the origin, is
    // turned along the radius, scaled, then moved to the radius's midpoint. A 40 by 10 box is
    // shifted by (-20, -10).
    t.translate(m.x(), m.y());
    t.scale(sx, sy);
    t.rotate(-radiusLine.angle());
    t.translate(-box.width() / 2, -box.height());
    // The whole placement is in the transform, so a position left over would be added to it.
    label->setPos(0, 0);
    label->setTransform(t);
}

void CTipoArcoRec::addLabels()
{
    // Old labels go first, so repeated calls never pile up pairs. Being children, the new ones are
    // deleted with the arc.
    removeAllLabel();
    Documento* win = myDocument();
    auto make = [this, win](int index) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(win);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        label->setIndex(index);
        return label;
    };
    qreal sx = 1, sy = 1;
    labelScale(sx, sy);
    placeInfoLabel(make(0), sx, sy);
    placeRadiusLabel(make(1), sx, sy);
}

void CTipoArcoRec::updateLabels()
{
    qreal sx = 1, sy = 1;
    labelScale(sx, sy);
    bool found = false;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (!label)
            continue;
        found = true;
        if (label->index() == 0)
            placeInfoLabel(label, sx, sy);
        else if (label->index() == 1)
            placeRadiusLabel(label, sx, sy);
        label->update();
    }
    // An arc with no label yet gets both here, so callers need not check first.
    if (!found)
        addLabels();
}

void CTipoArcoRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
}

// --- mouse and selection ---

void CTipoArcoRec::repaintArea()
{
    if (QGraphicsScene* s = scene())
        s->update(FigliElemento::sceneArea(this));
}

void CTipoArcoRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_pressed = true;
    if (isSelected()) {
        if (win)
            win->setMovingPhase(true);
        // Zoom may have changed since the labels were last sized.
        updateLabels();
    } else if (win && !win->currentStateId(this)) {
        // A refused press is cleared and ignored: Qt offers it to the item below, and itemChange
        // moves no group.
        m_pressed = false;
        event->ignore();
        return;
    } else if (win) {
        win->setMovingPhase(true);
    }
    QGraphicsPathItem::mousePressEvent(event);
    m_pressPoint = event->scenePos();
    // itemChange measures the first drag step from this position, so it has to be taken before any
    // move arrives.
    m_startPos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoArcoRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (trascinaDopoPressione(m_pressed))
        QGraphicsPathItem::mouseMoveEvent(event);
}

void CTipoArcoRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (win) {
        win->setMovingPhase(false);
        ShapeGrips::restoreMoveLater(win);
    }
    QGraphicsPathItem::mouseReleaseEvent(event);
    ShapeGrips::gripsFollowSelection(this);
    repaintArea();
    // Later moves (a command, an undo) must not drag this press's group.
    m_pressed = false;
}

void CTipoArcoRec::alzaPerSelezione(bool up)
{
    ShapeGrips::raiseForSelection(this, up, m_zPrimaDellaSelezione);
}

QVariant CTipoArcoRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemPositionHasChanged) {
        if (m_pressed && win) {
            m_currentPos = scenePos();
            // Passes on the latest step, not the total, by resetting the start each time. Going
            // from x = 0 to 3 and then 5 sends 3 and then 2.
            win->muoviAssieme(this, m_currentPos - m_startPos);
            m_startPos = m_currentPos;
        }
    } else if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        win->aggiornaSubito3D = false;
        if (!selecting)
            alzaPerSelezione(false);
        // Returning false from this notification makes Qt refuse the selection. That happens in
        // zoom window mode, for an arc inside a CTipoObjRec, and when the document's state check
        // turns the arc down.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow)
                || (parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
                || !win->currentStateId(this)))
            return QGraphicsPathItem::itemChange(change, QVariant(false));
        repaintArea();
        win->annotaSelezione(this, selecting, kArcoPath);
        alzaPerSelezione(selecting);
    } else if (change == ItemSelectedHasChanged && win) {
        if (value.toBool())
            maniglieAllaSelezione();
        else if (s)
            s->programmaControlloManiglie(this);
    }
    return QGraphicsPathItem::itemChange(change, value);
}

void CTipoArcoRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The callback goes straight to QGraphicsItem, past this class's own press handler, so a
    // double click starts no moving phase and records no start position.
    Documento::apriPannello(myDocument(), kArcoPanel,
                            [this, event] { QGraphicsItem::mousePressEvent(event); });
}
