// On-sheet editing of the rectangle: its nine grips, its three measurement
// labels, re-centring, and its own mouse and selection handling.
#include "document/finestradocumento.h"
#include "elements/manigliedipinte.h"
#include "elements/ctiporetrec.h"

#include <cmath>

#include <QCoreApplication>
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
#include "document/vista3d.h"
#include "document/scenadocumento.h"

namespace {

// Index of the last grip. Index 0 is the origin, 1 to 4 are the middles of the left, right, top
// and bottom sides, and 5 to 8 the corners from the top left round to the bottom left. The loop in
// descriviManiglie reads up to and including this index, so its array must hold one entry more
// than this number.
constexpr int kUltimaManiglia = 8;

using ShapeGrips::gripsOf;

// Turns off an item's geometry-change notices for as long as the object lives, then puts the flag
// back as it was found, so an item that was already silent stays silent. The item must outlive it.
// Copies are forbidden because a second destructor would restore the flag too early or twice.
class SenzaNotifiche
{
public:
    explicit SenzaNotifiche(QGraphicsItem* item)
        : m_item(item)
        , m_sends(item->flags() & QGraphicsItem::ItemSendsGeometryChanges)
    {
        m_item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    }
    ~SenzaNotifiche() { m_item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, m_sends); }
    SenzaNotifiche(const SenzaNotifiche&) = delete;
    SenzaNotifiche& operator=(const SenzaNotifiche&) = delete;

private:
    QGraphicsItem* m_item;
    bool m_sends;
};

} // namespace

// --- grips ---

void CTipoRetRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // The origin where the record puts it, the sides' middles by the
    // rectangle's own corner.
    const QRectF r = rect();
    // The position in this array is the grip's index, and handlePositionChange and
    // ShapeGrips::dragged work by that number, so the order must not change. With a rectangle (0,
    // 0, 10, 6), grip 2 sits at (10, 3) and grip 7 at (10, 6).
    const QPointF at[] = {m_origine,
                          QPointF(r.x(), r.y() + r.height() / 2),
                          QPointF(r.x() + r.width(), r.y() + r.height() / 2),
                          QPointF(r.x() + r.width() / 2, r.y()),
                          QPointF(r.x() + r.width() / 2, r.y() + r.height()),
                          r.topLeft(),
                          r.topRight(),
                          r.bottomRight(),
                          r.bottomLeft()};
    for (int i = 0; i <= kUltimaManiglia; ++i)
        out.append(DescrizioneManiglia{i, at[i], 10000,
                                       i == 0 ? DescrizioneManiglia::Origine : DescrizioneManiglia::Semplice});
}

void CTipoRetRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoRetRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

// Turns a grip's move into a change of the rectangle: grip 0 shifts it whole, grips 1 to 8 go
// through updateCustomItem. The point worked out first is in the rectangle's own coordinates,
// since it is combined with rect() directly.
void CTipoRetRec::handlePositionChange(QPointF previous, QPointF current, RectHandle* grip)
{
    if (!grip)
        return;
    const QPointF p = ShapeGrips::puntoManiglia(this, getScene(), grip, previous, current);
    if (grip->canMove())
        grip->setPosNoSignal(p);
    // Lives until the method returns, so moving this grip again while the shape and labels are
    // updated sends no new position notice from it.
    const SenzaNotifiche quiet(grip);
    const int i = grip->index();
    // An index outside 0 to 8 has no place on the rectangle: the selection is dropped and the
    // shape left alone.
    if (i > kUltimaManiglia || i < 0) {
        setSelected(false);
        return;
    }
    // The size is kept and the centre brought to p: a 10 by 6 rectangle with p at (20, 20) gets
    // its top left at (15, 17). Only the local rectangle moves; pos() stays until aggiornaPos
    // takes the shift over.
    if (i == 0) {
        QRectF r = rect();
        r.moveTopLeft(p - QPointF(r.width() / 2, r.height() / 2));
        prepareGeometryChange();
        setRect(r);
    } else {
        updateCustomItem(i, p);
    }
    // Comes after setRect, because the labels take their measures and places from the new
    // rectangle.
    updateLabels();
    if (vista3D()->presente() && m_tipo3D != dueDim)
        update3D();
}

// Handles only the grips that reshape. Index 0 is refused here because handlePositionChange deals
// with the origin itself.
void CTipoRetRec::updateCustomItem(int index, QPointF p)
{
    if (index < 1 || index > kUltimaManiglia)
        return;
    prepareGeometryChange();
    setRect(ShapeGrips::dragged(index, rect(), p));
}

// Makes the local rectangle centred on (0, 0) without moving it in its parent. With no transform,
// a rectangle (0, 0, 10, 6) at pos (100, 100) becomes (-5, -3, 10, 6) at pos (105, 103). The
// centre has to be mapped before pos or rectangle change.
void CTipoRetRec::aggiornaPos()
{
    const QRectF r = rect();
    const QPointF centre = mapToParent(r.center());
    // What the transform adds to the origin stays: only the position moves.
    const QPointF offset = mapToParent(QPointF(0, 0)) - pos();
    prepareGeometryChange();
    setPosNoSignal(centre - offset);
    setRect(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()));
    m_origine = QPointF(0, 0);
}

QPointF CTipoRetRec::getCenter()
{
    return mapToScene(rect().center());
}

// The upright scene box around the possibly turned rectangle, not its own size: a 10 by 10 square
// turned by 45 degrees gives a box about 14.14 wide.
QRectF CTipoRetRec::getBox()
{
    return mapToScene(rect()).boundingRect().normalized();
}

// --- labels ---

QPointF CTipoRetRec::labelScale() const
{
    // The factors undo the zoom of the scene's first view and the scaling of the item's own
    // transform, so labels keep their size on screen. A zoom of 2 with an item scale of 4 gives
    // 1/8. A view factor below zero passes its sign on, which turns mirrored text back; a zero
    // product falls back to 1.
    qreal vx = 1, vy = 1;
    const QGraphicsScene* s = scene();
    if (s && !s->views().isEmpty()) {
        const QTransform v = s->views().first()->transform();
        vx = v.m11();
        vy = v.m22();
    }
    const QTransform t = transform();
    const qreal sx = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal sy = std::sqrt(t.m22() * t.m22() + t.m21() * t.m21());
    const qreal kx = vx * sx != 0 ? 1 / (vx * sx) : 1;
    const qreal ky = vy * sy != 0 ? 1 / (vy * sy) : 1;
    return QPointF(kx, ky);
}

// Fills and places one label by its index: 0 perimeter and area, 1 the top side, 2 the left side;
// other indexes are left untouched. Callers must run areaPerimetro first, since label 0 prints the
// stored values. Without a document the text stays as it was and only the place changes.
void CTipoRetRec::placeLabel(LabelGraphics* label) const
{
    const Documento* win = myDocument();
    MyFormatter* length = win ? const_cast<Documento*>(win)->FormatLunghezza() : nullptr;
    MyFormatter* areaFormat = win ? const_cast<Documento*>(win)->FormatArea() : nullptr;
    const QPointF k = labelScale();
    const QRectF r = rect();
    const QPolygonF corners = getScenePolygon();
    if (label->index() == 0) {
        if (length && areaFormat)
            label->setPlainText(QCoreApplication::translate("QObject", "Perimetro: ")
                                + length->formatReal(m_perimetro) + QStringLiteral("\n")
                                + QCoreApplication::translate("QObject", "Area     : ")
                                + areaFormat->formatReal(m_area));
        label->setTransform(QTransform::fromScale(k.x(), k.y()));
        label->setPos(r.right(), r.top());
        return;
    }
    QLineF side;
    qreal sceneLength = 0;
    if (label->index() == 1) {
        side = QLineF(r.topLeft(), r.topRight());
        // Measured between scene corners, so the transform counts: a side 10 long under a scale of
        // 2 reads as 20.
        sceneLength = QLineF(corners.at(0), corners.at(1)).length();
    } else if (label->index() == 2) {
        side = QLineF(r.bottomLeft(), r.topLeft());
        sceneLength = QLineF(corners.at(3), corners.at(0)).length();
    } else {
        return;
    }
    if (length)
        label->setPlainText(length->formatReal(sceneLength));
    const QRectF box = label->boundingRect();
    const QPointF m = (side.p1() + side.p2()) / 2;
    QTransform t;
    // The steps apply from left to right: the text is shifted, turned, scaled, then taken to the
    // middle of the side. A 40 by 16 box shifts by (-20, -16), so it is centred along the side
    // with its lower edge on it.
    t.translate(-box.width() / 2, -box.height());
    QTransform rotation;
    // QLineF::angle counts counter-clockwise and QTransform::rotate clockwise, hence the minus.
    // The left side runs from bottom to top, angle 90, so its text turns by -90 and reads upwards.
    rotation.rotate(-side.angle());
    QTransform toSide;
    toSide.translate(m.x(), m.y());
    // The transform holds the whole placement, so any leftover position would be added to it.
    label->setPos(0, 0);
    label->setTransform(t * rotation * QTransform::fromScale(k.x(), k.y()) * toSide);
}

void CTipoRetRec::addLabels()
{
    // Old labels go first, so repeated calls never pile them up.
    FigliElemento::removeChildLabels(this);
    areaPerimetro();
    Documento* win = myDocument();
    for (int i = 0; i < 3; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(win);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // The index must be set before placeLabel, which chooses text and place by it.
        label->setIndex(i);
        placeLabel(label);
    }
}

void CTipoRetRec::updateLabels()
{
    const QList<QGraphicsItem*> children = childItems();
    bool found = false;
    for (QGraphicsItem* child : children) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (!label)
            continue;
        // The measures are worked out once, at the first label found, before placeLabel prints
        // them.
        if (!found)
            areaPerimetro();
        found = true;
        placeLabel(label);
    }
    // Other children without a label, such as grips, mean the labels are still to be made. A
    // rectangle with no children at all gets none.
    if (!found && !children.isEmpty())
        addLabels();
}

void CTipoRetRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
}

// --- mouse and selection ---

void CTipoRetRec::ridisegnaConFigli()
{
    if (QGraphicsScene* s = scene())
        s->update(FigliElemento::sceneArea(this));
}

void CTipoRetRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_pressed = true;
    // An unselected rectangle for which currentStateId gives nothing refuses the press; ignoring
    // the event lets Qt offer it to the items below. A selected one skips this test.
    if (!isSelected() && win && !win->currentStateId(this)) {
        m_pressed = false;
        event->ignore();
        return;
    }
    if (win)
        win->setMovingPhase(true);
    updateLabels();
    QGraphicsRectItem::mousePressEvent(event);
    m_pressPoint = event->scenePos();
    // itemChange measures each step of the drag from here. posizioniIniziali is called after the
    // base class has handled the press, when the selection it makes is already settled.
    m_startPos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoRetRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (trascinaDopoPressione(m_pressed))
        QGraphicsRectItem::mouseMoveEvent(event);
}

void CTipoRetRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (win) {
        win->setMovingPhase(false);
        if (vista3D()->presente() && m_tipo3D != dueDim)
            win->finestra()->usaRenderOneFrame();
        ShapeGrips::restoreMoveLater(win);
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
    // Follows the base class release, which can still change the selection when a click ends
    // without a drag.
    ShapeGrips::gripsFollowSelection(this);
    ridisegnaConFigli();
    // Later moves (a command, an undo) must not drag the group of this press.
    m_pressed = false;
}

void CTipoRetRec::alzaPerSelezione(bool up)
{
    ShapeGrips::raiseForSelection(this, up, m_zPrimaDellaSelezione);
}

// ItemSelectedChange comes before the selection changes and can refuse it through the returned
// value; ItemSelectedHasChanged comes after and brings the grips. Position and transform notices
// matter only between press and release, when they drag the other elements along.
QVariant CTipoRetRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        if (!selecting)
            alzaPerSelezione(false);
        // Returning false keeps the rectangle unselected: during a zoom window, when
        // currentStateId gives nothing, or when its parent is an item of kind TYPE_OGGETTI.
        // Deselecting is not refused.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
                || (parentItem() && parentItem()->type() == QGraphicsItem::UserType + TYPE_OGGETTI)))
            return QGraphicsRectItem::itemChange(change, QVariant(false));
        win->aggiornaSubito3D = false;
        ridisegnaConFigli();
        win->annotaSelezione(this, selecting, kRect);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kRettangoloPanel);
        alzaPerSelezione(selecting);
    } else if (change == ItemSelectedHasChanged && win) {
        mostraSelezione3D(value.toBool());
        if (value.toBool())
            maniglieAllaSelezione();
        else if (s)
            s->programmaControlloManiglie(this);
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_pressed && win) {
        // Hands on only the step since the last notice, then moves the start up. Scene x going
        // 100, 103, 105 gives steps of 3 and 2; with a fixed start the second would be 5 and count
        // the first again.
        m_currentPos = scenePos();
        win->muoviAssieme(this, m_currentPos - m_startPos);
        m_startPos = m_currentPos;
        win->finestra()->usaRenderOneFrame();
        updatePositionChanged();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoRetRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The callback uses the plain QGraphicsItem press, so it neither sets m_pressed nor starts a
    // drag. It holds the event by pointer and may run only while that event exists.
    Documento::apriPannello(myDocument(), kRettangoloPanel,
                            [this, event] { QGraphicsItem::mousePressEvent(event); });
}
