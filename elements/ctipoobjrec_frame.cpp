// The object's frame: corner grips, size labels, the placement from the
// reference state and the mouse drags that scale and turn the object.
#include "elements/ctipoobjrec.h"
#include "elements/posaoggettocommand.h"

#include <QGraphicsScene>
#include <QCoreApplication>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/calcstatic.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "elements/segnomaniglia.h"
#include "document/scenadocumento.h"

namespace {

// Degrees in one radian, 180 / pi.
constexpr qreal kGradi = 57.29577951308232;
// The smallest scale calculateScale gives back, so that a frame dragged flat never yields a zero
// scale and a transform that can't be inverted.
constexpr qreal kScalaMinima = 1e-9;

// The turn of the object's x axis in degrees, from -180 to 180. A positive x scale cancels out of
// the quotient, while a negative one shows up as a further half turn: scale(-1, 1) gives 180.
qreal gradiDi(const QTransform& t)
{
    return std::atan2(t.m12(), t.m11()) * kGradi;
}

// Grip i (1-4) sits on this corner of r.
QPointF angolo(const QRectF& r, int i)
{
    // The grips run clockwise from the top left. Any number outside 1-3 lands on the bottom left.
    switch (i) {
    case 1: return r.topLeft();
    case 2: return r.topRight();
    case 3: return r.bottomRight();
    default: return r.bottomLeft();
    }
}

// The scene's Shift flag; it takes precedence over the modifiers.
bool shiftTenuto(const CTipoObjRec* object)
{
    const ScenaDocumento* s = object->getScene();
    return s && s->m_shiftPressed;
}

// Linux desktops keep Alt-drag for moving windows: Ctrl+Alt turns about the
// opposite corner as well.
bool modificatoreAngolo(Qt::KeyboardModifiers mods)
{
    // The test is for equality, so a further key such as Shift makes it fail; mousePressEvent asks
    // for Shift before it gets here.
    return mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ControlModifier);
}

} // namespace

// --- grips ---

RectHandle* CTipoObjRec::cornerHandle(int i) const
{
    for (QGraphicsItem* child : childItems()) {
        if (child->type() != RectHandle::Type)
            continue;
        auto* grip = static_cast<RectHandle*>(static_cast<QGraphicsRectItem*>(child));
        if (grip->index() == i)
            return grip;
    }
    // Null is a normal answer: the grips can be shown without an item for each, and
    // reverseTrasform then reads the corner from the frame.
    return nullptr;
}

void CTipoObjRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // The press on any point of a grip's square reaches the object (a group
    // handles its children's events), above whatever lies under it: the
    // object chooses the drag by the grip under the pointer and the keys
    // held.
    static const char* const aiuto = QT_TRANSLATE_NOOP(
        "CTipiElementi", "Trascina: scala (Maiuscolo: in proporzione); Ctrl: ruota sul centro; "
                         "Alt o Ctrl+Alt: ruota sull'angolo opposto");
    // The rectangle passed in goes unused. The corners come from m_riquadroManiglie, the frame as
    // it stood at the last addHandles or recalculateHandles.
    for (int i = 1; i <= 4; ++i)
        out.append(DescrizioneManiglia{i, angolo(m_riquadroManiglie, i), 10000, DescrizioneManiglia::Semplice,
                                       true, true, aiuto});
}

void CTipoObjRec::addHandles()
{
    m_riquadroManiglie = m_boundingRect;
    ManiglieDipinte::rifai(this);
}

void CTipoObjRec::removeHandles()
{
    // As every element's grips go: a deselection of thousands takes them
    // out together.
    FigliElemento::removeChildGrips(this);
}

void CTipoObjRec::recalculateHandles()
{
    // The grips keep their own copy of the frame. A corner drag changes m_boundingRect first, and
    // reverseTrasform still needs the old corner from this copy, so it is renewed only once the
    // new placement is done.
    m_riquadroManiglie = m_boundingRect;
    ManiglieDipinte::aggiorna(this);
}

// Counts the grips that exist as selected items. Four of them make mousePressEvent treat the drag
// as a move of the whole object.
int CTipoObjRec::getNumHandleselected() const
{
    int n = 0;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == RectHandle::Type && child->isSelected())
            ++n;
    }
    return n;
}

// The horizontal scale of the scene's first view, by which the callers divide. Without a view, or
// with a scale of practically zero, it is 1.
qreal CTipoObjRec::viewScale() const
{
    const QGraphicsScene* s = scene();
    if (s && !s->views().isEmpty()) {
        const qreal m11 = s->views().first()->transform().m11();
        if (std::fabs(m11) > 1e-12)
            return m11;
    }
    return 1;
}

// Picks the grip that decides the kind of drag; 0 means none. The test is made in scene units with
// a tolerance in pixels: 5 pixels in a view at scale 2 are 2.5 units either side of the corner.
// Where the squares of a small object overlap, the lowest number wins.
int CTipoObjRec::gripAt(QPointF p) const
{
    if (!ManiglieDipinte::mostrate(this))
        return 0;
    const Documento* w = myDocument();
    const qreal half = (w ? w->gPOG.epsAggPix : 5) / viewScale();
    for (int i = 1; i <= 4; ++i) {
        const QPointF c = mapToScene(angolo(m_riquadroManiglie, i));
        if (QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half).contains(p))
            return i;
    }
    return 0;
}

int CTipoObjRec::gripUnder(QPointF p, bool hover) const
{
    if (!ManiglieDipinte::mostrate(this))
        return 0;
    // As a grip item at the corner maps its square: over the cursor its
    // rectangle, to a press the square it shows on screen.
    const QRectF square = hover ? SegnoManiglia::rettangolo()
                                : RectHandle::daSchermo(scene(), this, SegnoManiglia::rettangolo());
    for (int i = 1; i <= 4; ++i) {
        // The square turns and scales with the object, and the box around the result is tested. On
        // an object turned by 45 degrees the area is thus wider than the square itself.
        if (mapToScene(square.translated(angolo(m_riquadroManiglie, i))).boundingRect().contains(p))
            return i;
    }
    return 0;
}

// --- labels ---

LabelGraphics* CTipoObjRec::label(int i) const
{
    // Found among the children: others may take labels away.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* l = qgraphicsitem_cast<LabelGraphics*>(child); l && l->index() == i)
            return l;
    }
    return nullptr;
}

void CTipoObjRec::addLabels()
{
    // Label 0 carries the width and label 1 the height. Those already there are kept, so a
    // repeated call adds no duplicates.
    for (int i = 0; i < 2; ++i) {
        if (label(i))
            continue;
        auto* l = new LabelGraphics(this);
        l->setIndex(i);
        l->setMyDocument(myDocument());
        l->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
}

void CTipoObjRec::removeAllLabel()
{
    for (int i = 0; i < 2; ++i) {
        LabelGraphics* l = label(i);
        if (!l)
            continue;
        if (l->scene())
            l->scene()->removeItem(l);
        // The deletion waits for the event loop. Were the label still a child until then, label(i)
        // would find it, and an addLabels called straight after, as in autoRecalculateBoundingBox,
        // would create no new one.
        l->setParentItem(nullptr);
        static_cast<CTipiElementi*>(l)->deleteLater();
    }
}

void CTipoObjRec::updateLabels()
{
    if (!label(0))
        addLabels();
    LabelGraphics* width = label(0);
    LabelGraphics* height = label(1);
    if (!width || !height)
        return;
    const qreal v = viewScale();
    // The mapped polygon runs top left, top right, bottom right, bottom left, so side 0-1 is the
    // width and side 1-2 the height. Measured in the scene they include the object's scale: a
    // frame 100 wide at scale 2 reads 200.
    const QPolygonF p = mapToScene(m_boundingRect);
    Documento* w = myDocument();
    MyFormatter* length = w ? w->FormatLunghezza() : nullptr;
    const auto testo = [length](qreal value) {
        return length ? length->formatReal(value) : QString::number(value);
    };
    width->setPlainText(testo(QLineF(p.at(0), p.at(1)).length()));
    height->setPlainText(testo(QLineF(p.at(1), p.at(2)).length()));

    const QRectF r = m_boundingRect;
    const QTransform m = transform();
    const qreal sx = std::hypot(m.m11(), m.m12());
    const qreal sy = std::hypot(m.m21(), m.m22());
    // Undoes the object's scale and the view's, to keep the text the same size on screen. With an
    // object scale of 4 and a view scale of 0.5 the factor is 1 / 2. A zero product falls back to
    // 1.
    qreal kx = sx * v != 0 ? 1 / (sx * v) : 1;
    qreal ky = sy * v != 0 ? 1 / (sy * v) : 1;
    // On a mirrored object the labels stay outside the frame and readable.
    QLineF top(r.x(), r.y(), r.x() + r.width(), r.y());
    // A half turn makes m11 and m22 negative just as mirrors do, so a turned object comes through
    // here too and its text is not left upside down.
    if (m.m22() < 0) {
        top = QLineF(r.x(), r.y() + r.height(), r.x() + r.width(), r.y() + r.height());
        ky = -ky;
    }
    qreal xv = r.x() + r.width();
    if (m.m11() < 0) {
        xv = r.x();
        kx = -kx;
    }
    const qreal a = top.angle();
    const QRectF lw = width->boundingRect();
    QTransform tw;
    tw.translate(top.center().x(), top.center().y());
    tw.scale(kx, ky);
    tw.rotate(-a);
    // The last call acts first on the text: it is centred and raised by its own height, so that
    // its lower edge rests on the frame's side before it is turned, scaled and put in place.
    tw.translate(-lw.width() / 2, -lw.height());
    width->setPos(0, 0);
    width->setTransform(tw);
    const QRectF lh = height->boundingRect();
    QTransform th;
    th.translate(xv, r.y() + r.height() / 2);
    th.scale(kx, ky);
    // Turned by a quarter, the raised text lies to the right of x = 0. A negative kx then puts it
    // on the left, matching the side chosen for xv.
    th.rotate(90 - a);
    th.translate(-lh.width() / 2, -lh.height());
    height->setPos(0, 0);
    height->setTransform(th);
}

// --- placement ---

void CTipoObjRec::reverseTrasform(bool recentre, QPointF origin, QPointF target, qreal angle, qreal sx,
                                  qreal sy, bool signsOutside)
{
    // Places the object afresh from the reference state. The angle and the scales are totals
    // rather than steps, so repeated calls in one drag don't pile up rounding errors. The point
    // origin of the reference frame goes to target, both in scene coordinates.
    prepareGeometryChange();
    setTransform(m_initTrans);
    setPosNoSignal(m_initCenter);
    QTransform m;
    m.translate(target.x(), target.y());
    // With the signs outside, the mirror acts after the turn, along the scene's axes. Otherwise it
    // acts before it, along the object's own axes.
    if (signsOutside) {
        m.scale(calcStatic::sgn(sx), calcStatic::sgn(sy));
        m.rotate(angle);
        m.scale(std::fabs(sx), std::fabs(sy));
    } else {
        m.rotate(angle);
        m.scale(sx, sy);
    }
    m.translate(-origin.x(), -origin.y());
    // Centre and corners are worked out from the unturned reference frame. They say where the
    // drawing has to end up, whatever the item's position and own coordinates are.
    const QPointF c = m.map(m_boundinginit.center());
    const QPolygonF q = m.map(QPolygonF(m_boundinginit));
    setTransform(m);
    // The bottom-right grip lands on the mapped corner of the reference
    // frame; without grips that corner of the frame stands for it.
    const RectHandle* grip = cornerHandle(3);
    const QPointF corner = grip           ? grip->pos()
                           : isSelected() ? m_riquadroManiglie.bottomRight()
                                          : m_boundingRect.bottomRight();
    const QPointF h = mapToScene(corner);
    const QPointF t = q.at(2);
    // The shift is applied after m and closes the gap between where the corner fell and where it
    // belongs: from (120, 40) to (100, 50) it is (-20, 10).
    setTransform(m * QTransform::fromTranslate(t.x() - h.x(), t.y() - h.y()));
    m_boundingRect = mapFromScene(q).boundingRect();
    // Brings the item's position to the centre without moving the drawing: what pos gains, the
    // transform loses. With pos (0, 0) and the centre at (30, 10), the transform shifts by (-30,
    // -10) and pos goes to (30, 10). The moves pass false and the release true.
    if (recentre) {
        const QPointF d = c - pos();
        setTransform(transform() * QTransform::fromTranslate(-d.x(), -d.y()));
        setPos(pos() + d);
    }
    recalculateHandles();
}

// Compares the current frame with the reference one: 150 against 100 gives 1.5, and a reference
// side of zero gives 1. Lengths carry no sign, so the mirroring is read from the order of the
// corners. m_rotationAngle must already hold the object's turn.
void CTipoObjRec::calculateScale(qreal& sx, qreal& sy)
{
    const QPolygonF p = mapToScene(m_boundingRect);
    const qreal w = m_boundinginit.width();
    const qreal h = m_boundinginit.height();
    sx = w != 0 ? QLineF(p.at(0), p.at(1)).length() / w : 1;
    sy = h != 0 ? QLineF(p.at(1), p.at(2)).length() / h : 1;
    const qreal r = normalizeAngle(m_rotationAngle, 0, 360);
    // With the turn in this half, an unmirrored frame has corner 0 above corner 3 and to the left
    // of corner 1; in the other half it is the reverse. At 0 degrees, a right side dragged past
    // the left one puts corner 1 left of corner 0, and sx becomes negative.
    if ((r >= 0 && r <= 90) || (r >= 270 && r <= 360)) {
        if (p.at(0).y() > p.at(3).y())
            sy = -sy;
        if (p.at(0).x() > p.at(1).x())
            sx = -sx;
    } else {
        if (p.at(3).y() > p.at(0).y())
            sy = -sy;
        if (p.at(1).x() > p.at(0).x())
            sx = -sx;
    }
    if (std::fabs(sx) < kScalaMinima)
        sx = kScalaMinima;
    if (std::fabs(sy) < kScalaMinima)
        sy = kScalaMinima;
}

void CTipoObjRec::autoRecalculateBoundingBox()
{
    ScenaDocumento* s = getScene();
    if (s)
        s->setStocreandoOggetto(true);
    QRectF box;
    bool first = true;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        // Grips and labels are placed from the frame; counting them would make it grow at each
        // recalculation.
        if (child->type() == RectHandle::Type || child->type() == LabelGraphics::Type)
            continue;
        const int code = child->type() - QGraphicsItem::UserType;
        static const int kinds[] = {TYPE_SEGMENTI, TYPE_POLYGON,  TYPE_CIRCLE, TYPE_ARC,       TYPE_RECT,
                                    TYPE_WALL,     TYPE_TEXT,     TYPE_STAIRS, TYPE_DIMENSION, TYPE_OGGETTI,
                                    TYPE_MESH,     TYPE_IMMAGINI, TYPE_PUNTO};
        if (std::find(std::begin(kinds), std::end(kinds), code) == std::end(kinds))
            continue;
        const QRectF r = child->mapRectToScene(child->boundingRect());
        box = first ? r : box.united(r);
        first = false;
    }
    if (s)
        s->setStocreandoOggetto(false);
    // Without a child of the listed kinds the frame is empty at the origin. It must be set before
    // aggiustaPos, which takes the new centre from it.
    m_boundinginit = first ? QRectF(0, 0, 0, 0) : box;
    aggiustaPos();
    removeAllLabel();
    addLabels();
    recalculateHandles();
}

// Moves the item's position to the centre of the reference frame and the contents back by as much,
// so nothing shifts in the scene. With the position at (0, 0) and the centre at (50, 20), the
// contents go by (-50, -20) and the object by (50, 20).
void CTipoObjRec::aggiustaPos()
{
    const QPointF d = scenePos() - m_boundinginit.center();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
            continue;
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(child))
            element->trasla(d.x(), d.y());
    }
    setPos(pos() - d);
    prepareGeometryChange();
    // Mapped only after setPos, because the local frame depends on the new position.
    m_boundingRect = mapRectFromScene(m_boundinginit);
}

// --- selection and mouse ---

void CTipoObjRec::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (gripUnder(event->scenePos(), true)) {
        ScenaDocumento* s = getScene();
        if (s && !s->grafica()->views().isEmpty())
            s->grafica()->views().first()->setCursor(s->AggEstremitaCur());
    }
    QGraphicsItemGroup::hoverMoveEvent(event);
}

// The corner that stays still, opposite the dragged grip: origin is its point in the reference
// frame, k its index in the polygon mapToScene returns. Modes 3-6 scale and 7-10 turn, with the
// same four corners in the same order; the default covers 6 and 10.
void CTipoObjRec::fixedCorner(int mode, QPointF& origin, int& k) const
{
    const QRectF& b = m_boundinginit;
    switch (mode) {
    case 3:
    case 7:
        origin = b.topLeft();
        k = 0;
        break;
    case 4:
    case 8:
        origin = b.topRight();
        k = 1;
        break;
    case 5:
    case 9:
        origin = b.bottomRight();
        k = 2;
        break;
    default:
        origin = b.bottomLeft();
        k = 3;
        break;
    }
}

void CTipoObjRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    const bool selected = isSelected();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods == Qt::AltModifier)
        m_mousePressed = true;
    if (selected) {
        if (w)
            w->setMovingPhase(true);
        updateLabels();
    } else {
        // An unselected object whose kind the document doesn't currently take refuses the press
        // before any drag state is set.
        if (w && !w->currentStateId(this)) {
            event->setAccepted(false);
            return;
        }
        if (w)
            w->setMovingPhase(true);
    }
    m_pressFlag = getNumHandleselected() == 4;
    m_followMoves = true;
    m_inPressione = true;
    // Zero means a plain move. The release leaves the last mode standing, so each accepted press
    // has to start from here.
    m_activeHandle = 0;
    const QPointF pointer = event->scenePos();
    if (selected && !m_pressFlag) {
        // The state for the undo step. It is saved before the reference is renewed below, or the
        // command would get the new reference instead of the old one.
        m_trasformazionePrima = transform();
        m_posPrima = pos();
        m_riquadroPrima = m_boundingRect;
        m_rotazionePrima = m_rotationAngle;
        m_scalaXPrima = m_scaleX;
        m_scalaYPrima = m_scaleY;
        m_riquadroInizialePrima = m_boundinginit;
        m_centroInizialePrima = m_initCenter;
        m_trasformazioneInizialePrima = m_initTrans;
        // The present placement becomes the reference for this drag. The reference frame keeps its
        // size and is only centred on the position.
        m_initTrans = transform();
        m_boundinginit.moveCenter(pos());
        m_initCenter = pos();
        const int grip = gripAt(pointer);
        const QTransform t = transform();
        const auto scaleDallaTrasformazione = [this, &t] {
            m_scaleX = std::hypot(t.m11(), t.m12());
            m_scaleY = std::hypot(t.m21(), t.m22());
            // gradiDi reads the turn from the x axis, so the x scale is taken as positive and a
            // mirror is put entirely on y.
            if (t.m11() * t.m22() < 0)
                m_scaleY = -m_scaleY;
        };
        if (grip == 0) {
        } else if (shiftTenuto(this) || mods == Qt::NoModifier) {
            // Indexed by grip, with 0 unused: grip 1 (top left) starts mode 5, grip 3 (bottom
            // right) mode 3.
            static const int modes[] = {0, 5, 6, 3, 4};
            m_activeHandle = modes[grip];
            m_rotationAngle = gradiDi(t);
        } else if (mods == Qt::ControlModifier) {
            m_activeHandle = 2;
            scaleDallaTrasformazione();
            const QPointF c = m_boundinginit.center();
            // QLineF angles grow anticlockwise, the transform's turn clockwise. The sum kept here,
            // less the pointer's later angle, is the new turn: an object at 10 degrees pressed at
            // 90 keeps 100, and with the pointer at 60 it stands at 40.
            m_rotationAngle = QLineF(c, pointer).angle() + gradiDi(t);
        } else if (modificatoreAngolo(mods)) {
            static const int modes[] = {0, 9, 10, 7, 8};
            static const int opposite[] = {0, 3, 4, 1, 2};
            m_activeHandle = modes[grip];
            scaleDallaTrasformazione();
            const QPointF pivot = mapToScene(angolo(m_boundingRect, opposite[grip]));
            m_rotationAngle = QLineF(pivot, pointer).angle() + gradiDi(t);
        }
    }
    QGraphicsItemGroup::mousePressEvent(event);

    const int under = gripUnder(pointer, false);
    const bool onGrip = under != 0;
    // A press on a grip counts as made exactly on the corner, so a move that starts there carries
    // the corner itself to the snapped points.
    if (onGrip)
        m_pressPoint = mapToScene(angolo(m_riquadroManiglie, under));
    if (!onGrip) {
        ScenaDocumento* s = getScene();
        TipoSelezione kind = kNulla;
        const QPointF p = s ? s->aggiustaPunto(m_pressPoint, pointer, kind, nullptr, 1) : pointer;
        // Nothing to snap to and no selection: the press is given up.
        if (kind == kNulla && !selected) {
            event->ignore();
            QGraphicsItemGroup::mousePressEvent(event);
            return;
        }
        m_pressPoint = p;
        event->setScenePos(p);
        event->accept();
        // With Control (Shift becomes Control) the release toggles the
        // selection: selecting here would undo the addition.
        if (!(event->modifiers() & Qt::ControlModifier))
            setSelected(true);
    }
    QGraphicsItemGroup::mousePressEvent(event);
    m_pivotPoint = event->scenePos();
    // The starting point for the steps itemChange passes to the other selected elements.
    m_lastScenePos = scenePos();
    if (w)
        w->posizioniIniziali(this);
}

void CTipoObjRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    // A scaling or a turn by the frame was taken on a selected object: it
    // runs whatever kind the selection filter takes, as a select-all may
    // have taken any.
    const bool frame = m_activeHandle >= 2 && m_activeHandle <= 10;
    if (!m_followMoves || bloccato() || (w && !frame && !w->currentStateId(this)))
        return;
    const QPointF pointer = event->scenePos();
    ScenaDocumento* s = getScene();
    if (m_activeHandle == 2) {
        const QPointF c = m_boundinginit.center();
        const qreal a = QLineF(c, pointer).angle();
        // The centre is both origin and target, so it stays where it is while the object turns.
        reverseTrasform(false, c, c, m_rotationAngle - a, m_scaleX, m_scaleY, false);
        updateLabels();
    } else if (m_activeHandle >= 3 && m_activeHandle <= 6) {
        TipoSelezione kind = kNulla;
        const QPointF snapped = s ? s->aggiustaPunto(pointer, pointer, kind, this, 1) : pointer;
        const QPointF q = mapFromScene(snapped);
        prepareGeometryChange();
        switch (m_activeHandle) {
        case 3: m_boundingRect.setBottomRight(q); break;
        case 4: m_boundingRect.setBottomLeft(q); break;
        case 5: m_boundingRect.setTopLeft(q); break;
        default: m_boundingRect.setTopRight(q); break;
        }
        // The corners must be read before reverseTrasform, which resets the transform they are
        // mapped with. The one at index k has not been dragged and serves as the fixed point.
        const QPolygonF p = mapToScene(m_boundingRect);
        qreal sx = 1;
        qreal sy = 1;
        calculateScale(sx, sy);
        // In proportion, the width leads: a drag that changes only the height leaves the size as
        // it was.
        if (shiftTenuto(this))
            sy = sx;
        QPointF origin;
        int k = 0;
        fixedCorner(m_activeHandle, origin, k);
        reverseTrasform(false, origin, p.at(k), m_rotationAngle, sx, sy, false);
        updateLabels();
    } else if (m_activeHandle >= 7 && m_activeHandle <= 10) {
        QPointF origin;
        int k = 0;
        fixedCorner(m_activeHandle, origin, k);
        const QPointF pivot = mapToScene(m_boundingRect).at(k);
        const qreal a = QLineF(pivot, pointer).angle();
        reverseTrasform(false, origin, pivot, m_rotationAngle - a, m_scaleX, m_scaleY, false);
        updateLabels();
    } else {
        TipoSelezione kind = kNulla;
        const QPointF snapped = s ? s->aggiustaPunto(m_pressPoint, pointer, kind, this, 1) : pointer;
        QPointF d = m_pressPoint - snapped;
        qreal h = 0;
        QGraphicsItem* parent = parentItem();
        // The same vector from the snapped point to the press point, expressed in the opening's
        // coordinates.
        if (ElementKinds::is(parent, TYPE_INFISSO) && parent->parentItem()) {
            // Inside a frame the step is taken along the opening, and the
            // level is the floor's, not the step's.
            const QLineF l = utility::mapFromSceneLine(QLineF(snapped, m_pressPoint), parent->parentItem());
            d = l.p2() - l.p1();
            if (CTipoLucRec* floor = getLayer(parent))
                h = floor->getQuotaLuc();
        }
        m_dragOffset = -d;
        // The level is lowered only while setPos runs, along with the itemChange it sets off, and
        // is then restored. Outside a frame h is 0 and nothing changes.
        m_quotaElemento -= h;
        setPos(pos() - d);
        m_quotaElemento += h;
        // The next move starts from here, so d is one step rather than the whole drag.
        m_pressPoint = snapped;
    }
}

void CTipoObjRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    m_mousePressed = false;
    // Cleared before the placements below: recentring changes the position, and itemChange would
    // otherwise pass that change on to the other selected elements as a move.
    m_inPressione = false;
    if (w && w->listaSelezionata.size() >= 2)
        w->restoreMoveLater();
    if (w)
        w->setMovingPhase(false);
    const QPointF pointer = event->scenePos();
    const QPointF before = scenePos();
    const QTransform transformBefore = transform();
    bool changed = false;
    if (m_activeHandle == 2) {
        const QPointF c = m_boundinginit.center();
        const qreal a = QLineF(c, pointer).angle();
        reverseTrasform(true, c, c, m_rotationAngle - a, m_scaleX, m_scaleY, false);
        // Turns the sum kept since the press into the object's real angle, using the same a as the
        // placement.
        m_rotationAngle -= a;
        changed = true;
    } else if (m_activeHandle >= 3 && m_activeHandle <= 6) {
        QPointF origin;
        int k = 0;
        fixedCorner(m_activeHandle, origin, k);
        // The last move left the frame already scaled, in proportion if Shift was held, and any
        // mirror is in the transform. Measuring it again gives the scales without asking for the
        // key.
        const QPolygonF p = mapToScene(m_boundingRect);
        qreal sx = 1;
        qreal sy = 1;
        calculateScale(sx, sy);
        reverseTrasform(true, origin, p.at(k), m_rotationAngle, sx, sy, false);
        m_scaleX = sx;
        m_scaleY = sy;
        changed = true;
    } else if (m_activeHandle >= 7 && m_activeHandle <= 10) {
        QPointF origin;
        int k = 0;
        fixedCorner(m_activeHandle, origin, k);
        const QPointF pivot = mapToScene(m_boundingRect).at(k);
        const qreal a = QLineF(pivot, pointer).angle();
        reverseTrasform(true, origin, pivot, m_rotationAngle - a, m_scaleX, m_scaleY, false);
        m_rotationAngle -= a;
        changed = true;
    } else {
        for (QGraphicsItem* child : childItems()) {
            if (child->type() == RectHandle::Type)
                child->setSelected(m_pressFlag);
        }
        // After a move the reference frame follows the position, keeping its size.
        m_boundinginit.moveCenter(pos());
        changed = scenePos() != m_lastScenePos;
    }
    updateLabels();
    QGraphicsItemGroup::mouseReleaseEvent(event);
    // A scaling or a turn by the grips is a step of its own (the scene
    // records none for it); a move is the scene's.
    const bool frame = m_activeHandle >= 2 && m_activeHandle <= 10;
    // The saved state is valid here, because a frame mode is set only in the part of the press
    // that saves it. Without a difference in position or transform no step is recorded.
    if (w && frame && (pos() != m_posPrima || transform() != m_trasformazionePrima)) {
        PosaOggettoCommand::Posa prima;
        prima.pos = m_posPrima;
        prima.transform = m_trasformazionePrima;
        prima.riquadro = m_riquadroPrima;
        prima.rotazione = m_rotazionePrima;
        prima.scalaX = m_scalaXPrima;
        prima.scalaY = m_scalaYPrima;
        prima.riquadroIniziale = m_riquadroInizialePrima;
        prima.centroIniziale = m_centroInizialePrima;
        prima.trasformazioneIniziale = m_trasformazioneInizialePrima;
        const QString text = m_activeHandle >= 3 && m_activeHandle <= 6 ? QObject::tr("Ridimensiona oggetto")
                                                                        : QObject::tr("Ruota oggetto");
        w->pushUndoCommand(new PosaOggettoCommand(this, prima, text));
    } else if (w && (changed || scenePos() != before || transform() != transformBefore)) {
        // Closing must still ask to save.
        w->finestra()->setModificato(true);
    }
}
