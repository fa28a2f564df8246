/*
 * Keeps the camera line, its two grips and its near and far lines in step with each other and with
 * the 3D view. A dragged grip arrives in handlePositionChange, which rewrites the line, tells the
 * 3D view, then moves the near and far lines and refreshes the panel. Dragging the whole item
 * shifts its position, and the release folds that shift into the line through aggiornaPos.
 * Documents and copies both go through serialize and deserialize, which must agree on the fields
 * and their order.
 */
#include "elements/cameraitem.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QBuffer>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/xgeometriaunit.h"
#include "elements/camerahandle.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/nearfargraphiceement.h"
#include "document/vista3d.h"
#include "core/streamio.h"
#include "document/scenadocumento.h"
#include "styles/colorbutton.h"
#include "core/tracce.h"

namespace {

constexpr qreal kHandleZ = 10000;

} // namespace

// A document's camera record goes into the window's own camera: nothing new
// is made. Only the top level of a document carries one. The record is read
// and checked aside first: the window's camera is the document's, and a
// refused record leaves it as it was.
QGraphicsItem* cameraItem::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    // No parent and the overlay layer both count as top level. Any other parent, or a window
    // without a camera, marks the stream corrupt, so the caller can see the refusal in its status.
    if (!window || !window->mycamera || (parent && parent != window->overlayLayer)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    cameraItem read(QLineF(), nullptr);
    read.setMyDocument(window);
    read.deserialize(in);
    if (in.status() != QDataStream::Ok || !ElementKinds::verificaMisure(in, &read, Type))
        return nullptr;
    cameraItem* cam = window->mycamera;
    // The record holds no child items: the grips and the near and far lines stay the window
    // camera's own, and the calls that follow move them to the new line.
    cam->clone(&read);
    cam->updateHandle();
    cam->UpdateNearFar();
    cam->update();
    return cam;
}

cameraItem::cameraItem(QLineF line, QGraphicsItem* parent)
    : CTipoSegRec(line, parent, nullptr)
{
    // Without this flag Qt does not report position changes to itemChange, and a drag would not
    // ask for a 3D update.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setVisible(true);
    setToolTip(tr("Camera"));
    setObjectName(QStringLiteral("cameraline"));
}

// Shifts the item and leaves the line's own coordinates as they are; aggiornaPos is what brings
// the two together again.
void cameraItem::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

// The flags are copied by hand because the record does not carry them. No grips are made here, and
// the near and far lines appear at the copy's first UpdateNearFar.
CTipiElementi* cameraItem::newclone()
{
    auto* cam = new cameraItem(line(), parentItem());
    cam->setMyDocument(myDocument());
    cam->setFlags(flags());
    cam->clone(this);
    return cam;
}

void cameraItem::clone(cameraItem* other)
{
    if (!other)
        return;
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite))
        return;
    QDataStream stream(&buffer);
    stream.setVersion(_DataStream_);
    other->serialize(stream);
    // Back to the start, or the read would begin after the record just written.
    buffer.seek(0);
    deserialize(stream);
}

void cameraItem::serialize(QDataStream& out)
{
    // Emptied before each write, so that saving twice does not lengthen the lists. The reader
    // finds values by their place in a list.
    listaBool.clear();
    listaInt.clear();
    listaReal.clear();
    listaBool.append(m_vediLineeCamera);
    const QVector<QString> strings{m_nomeVista};
    // cameraExtraPoint goes out twice and is read twice, the second value winning. Dropping either
    // one would shift every field after it.
    out << line() << pos() << m_altezzaCamera << m_altezzaOsservato << cameraExtraPoint << cameraExtraValue
        << m_angoloCampo << m_ampiezzaCampo << m_distanzaMinima << m_distanzaMassima << m_coloreFondo
        << cameraExtraPoint << qint32(m_tipoproiezione) << m_vedicamera << m_coloreFondoVettoriale
        << listaBool << listaInt << listaReal << strings;
}

// Line, position and projection wait in locals until the check has passed, but heights, angles and
// distances go straight into the members. A refused record can therefore leave this item partly
// changed, which readRecord avoids for the window's camera by reading into a temporary one.
void cameraItem::deserialize(QDataStream& in)
{
    const QSignalBlocker blocker(this);
    QLineF l;
    QPointF p;
    qint32 projection = 0;
    QColor background = m_coloreFondo;
    in >> l >> p >> m_altezzaCamera >> m_altezzaOsservato >> cameraExtraPoint >> cameraExtraValue
        >> m_angoloCampo >> m_ampiezzaCampo >> m_distanzaMinima >> m_distanzaMassima;
    if (StreamIO::readColor(in, background))
        m_coloreFondo = background;
    in >> cameraExtraPoint >> projection >> m_vedicamera;
    // Checked here: the reader hands back the window's own camera, which a
    // refusal after the read would delete.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(l.p1()) && StreamIO::misuraValida(l.p2()) && StreamIO::misuraValida(p)
                && StreamIO::misuraValida(cameraExtraPoint)
                && StreamIO::misureValide({m_altezzaCamera, m_altezzaOsservato, cameraExtraValue,
                                           m_angoloCampo, m_ampiezzaCampo, m_distanzaMinima,
                                           m_distanzaMassima}),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    m_tipoproiezione = projection;
    setLine(l);
    setPosNoSignal(p);
    listaBool.clear();
    listaInt.clear();
    listaReal.clear();
    // Records of a series below 106 stop before this block: the vector background, the view's name
    // and the line's visibility then keep the values the item already had.
    if (seriesBeingRead() >= 106) {
        QColor vectorBackground = m_coloreFondoVettoriale;
        // Each read runs only if the one before it succeeded, so a broken list is not followed by
        // reads from the wrong place.
        if (StreamIO::readColor(in, vectorBackground) && StreamIO::readVector(in, listaBool, 1)
            && StreamIO::readVector(in, listaInt, 4) && StreamIO::readVector(in, listaReal, 8))
            StreamIO::readVector(in, listaString, 4);
        m_coloreFondoVettoriale = vectorBackground;
        // An empty list is no error: the field it would fill keeps its value.
        if (!listaString.isEmpty())
            m_nomeVista = listaString.first();
        if (!listaBool.isEmpty())
            m_vediLineeCamera = listaBool.first();
        if (in.status() == QDataStream::Ok
            && !StreamIO::verificaMisureElemento(in, StreamIO::misureValide(listaReal),
                                                 ElementKinds::nomeTipoSorgente(type())))
            return;
    }
    // The flag was read straight into the member, so the item's visibility has to be brought in
    // line here.
    setVisible(m_vedicamera);
}

// Removes any grips already there first, so a second call still leaves one pair. childItems()
// returns a list of its own, which deleting children does not disturb.
void cameraItem::addHandles()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<cameraHandle*>(child)) {
            if (child->scene())
                child->scene()->removeItem(child);
            delete child;
        }
    }
    // The index ties a grip to an end of the line, 0 to P1 and 1 to P2; updateHandle and
    // updateCustomItem rely on it. As children, the grips take positions in the camera's
    // coordinates.
    auto* eye = new cameraHandle(0, line().p1(), this);
    eye->setZValue(kHandleZ);
    eye->setMyDocument(myDocument());
    auto* target = new cameraHandle(1, line().p2(), this);
    target->setZValue(kHandleZ);
    target->setMyDocument(myDocument());
}

// Null until addHandles has made the grips.
cameraHandle* cameraItem::getHandleCamera() const
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<cameraHandle*>(child) && static_cast<cameraHandle*>(child)->index() == 0)
            return static_cast<cameraHandle*>(child);
    }
    return nullptr;
}

cameraHandle* cameraItem::getHandlePointOfView() const
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<cameraHandle*>(child) && static_cast<cameraHandle*>(child)->index() == 1)
            return static_cast<cameraHandle*>(child);
    }
    return nullptr;
}

void cameraItem::updateHandle()
{
    const bool notify = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!qgraphicsitem_cast<cameraHandle*>(child))
            continue;
        auto* grip = static_cast<cameraHandle*>(child);
        if (grip->index() == 0)
            grip->setPosNoSignal(line().p1());
        else if (grip->index() == 1)
            grip->setPosNoSignal(line().p2());
        else
            qCDebug(lcTraccia) << "tipo elemento non trattato:" << child->type();
    }
    // Put back as it was found, so a camera that had notifications off keeps them off.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, notify);
}

// Takes p in the item's own coordinates. Any index but 0 moves P2, so callers must filter out
// others first, and the geometry flag is left on whatever it was before.
void cameraItem::updateCustomItem(int index, QPointF p)
{
    QLineF l = line();
    if (index == 0)
        l.setP1(p);
    else
        l.setP2(p);
    setLine(l);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void cameraItem::aggiornaPos()
{
    // Taken before the position is reset, which would lose the shift. With the parent at the
    // scene's origin, a line from (0,0) to (100,0) on an item at (30,20) becomes (30,20) to
    // (130,20) on an item at (0,0).
    const QLineF sceneLine = getLineaScene();
    setPosNoSignal(QPointF(0, 0));
    setLine(QLineF(mapFromScene(sceneLine.p1()), mapFromScene(sceneLine.p2())));
    UpdateNearFar();
    updateHandle();
}

QVector3D cameraItem::getPositionCamera() const
{
    const QPointF p = getP1Scene();
    return QVector3D(float(p.x()), float(p.y()), float(m_altezzaCamera));
}

QVector3D cameraItem::getObservedPoint() const
{
    const QPointF p = getP2Scene();
    return QVector3D(float(p.x()), float(p.y()), float(m_altezzaOsservato));
}

// The heights count too: with the eye at 600, the target at 180 and 560 between them on the plan,
// the result is 700.
float cameraItem::distanza() const
{
    Documento* win = myDocument();
    const cameraItem* cam = win && win->mycamera ? win->mycamera : this;
    return cam->getPositionCamera().distanceToPoint(cam->getObservedPoint());
}

QPointF cameraItem::puntoADistanza(double d) const
{
    const QLineF l = line();
    const double length = DistanzaPtPtDbl(l.p1(), l.p2());
    // A camera line without length has no direction to measure along.
    if (!(length > 0))
        return l.p1();
    // Not limited to the line's end: on a line from (0,0) to (100,0), a distance of 250 gives
    // (250,0), beyond the observed point.
    return l.p1() + (l.p2() - l.p1()) * (d / length);
}

// QLineF counts angles counterclockwise, item rotation runs clockwise. A camera line pointing
// right has angle 0 and gives 90, which turns the horizontal near and far lines upright, square to
// it.
qreal cameraItem::angoloNearFar() const
{
    return 90 - line().angle();
}

void cameraItem::CreateNearFar()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<NearFarGraphicEement*>(child)) {
            if (child->scene())
                child->scene()->removeItem(child);
            delete child;
        }
    }
    // The loop above may have deleted the items these point to.
    m_near = nullptr;
    m_far = nullptr;
    QPen blue(Qt::blue);
    blue.setCosmetic(true);
    for (int i = 0; i < 2; ++i) {
        // Reaches equally far both ways from its own origin, so the item's position is the point
        // where it crosses the camera line.
        auto* nf = new NearFarGraphicEement(QLineF(-10000, 0, 10000, 0), this, myDocument());
        nf->setIndex(i);
        nf->setPen(blue);
        nf->setFlag(QGraphicsItem::ItemIsMovable, true);
        nf->setFlag(QGraphicsItem::ItemIsSelectable, true);
        nf->setRotation(angoloNearFar());
        nf->setPosNoSignal(puntoADistanza(i == 0 ? m_distanzaMinima : m_distanzaMassima));
        (i == 0 ? m_near : m_far) = nf;
    }
}

void cameraItem::UpdateNearFar()
{
    // The pair is made on first use, already placed and turned, so nothing is left to update.
    if (!m_near || !m_far) {
        CreateNearFar();
        return;
    }
    m_near->setPosNoSignal(puntoADistanza(m_distanzaMinima));
    m_far->setPosNoSignal(puntoADistanza(m_distanzaMassima));
    m_near->setRotation(angoloNearFar());
    m_far->setRotation(angoloNearFar());
}

// Hiding the item hides its children as well, grips and near and far lines included, whereas
// setVediLineeCamera stops only the camera line's own drawing.
void cameraItem::setVedicamera(bool on)
{
    m_vedicamera = on;
    setVisible(on);
}

void cameraItem::setVediLineeCamera(bool on)
{
    // Must come before the flag changes, because boundingRect depends on it and the scene has to
    // be told while the old bounds still hold.
    prepareGeometryChange();
    m_vediLineeCamera = on;
}

void cameraItem::handlePositionChange(QPointF, QPointF newScenePos, RectHandle* grip)
{
    if (!grip || grip->index() > 1)
        return;
    if (ScenaDocumento* s = getScene())
        s->setSegToDraw(this);
    // The new point is in scene coordinates: it is mapped to the camera for the line, and to the
    // grip's parent for the grip. The line changes first, since the 3D view and the near and far
    // lines are then updated from it.
    updateCustomItem(grip->index(), mapFromScene(newScenePos));
    grip->setPosNoSignal(grip->parentItem() ? grip->parentItem()->mapFromScene(newScenePos) : newScenePos);
    vista3D()->setCameraPos(this);
    UpdateNearFar();
    aggiornaCampi();
}

void cameraItem::updatePositionChanged()
{
    Documento* win = myDocument();
    // A frame is drawn only when interactive 3D is on and the 3D widget exists and is visible; the
    // panel's fields are refreshed either way.
    if (vista3D()->presente() && win && win->gPOG.elaborazioneInterattiva3D && win->finestra()->mainOgre3D()
        && win->finestra()->mainOgre3D()->isVisible())
        win->finestra()->usaRenderOneFrame();
    aggiornaCampi();
}

QRectF cameraItem::boundingRect() const
{
    if (!m_vediLineeCamera)
        return QRectF();
    return CTipoSegRec::boundingRect();
}

void cameraItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_vediLineeCamera)
        CTipoSegRec::paint(painter, option, widget);
}

void cameraItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    vista3D()->setCameraUpdate(this);
    CTipoSegRec::mouseMoveEvent(event);
}

void cameraItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Before the base class handles the release, so that it finds the shift already folded into
    // the line.
    aggiornaPos();
    CTipoSegRec::mouseReleaseEvent(event);
}

QVariant cameraItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    // Only raises a flag, as this runs at every step of a move. The document may still be null
    // while the item is being set up.
    if (change == ItemPositionHasChanged && vista3D()->presente() && win)
        win->aggiornaSubito3D = true;
    return CTipoSegRec::itemChange(change, value);
}

void cameraItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    Documento* win = myDocument();
    Documento::apriPannello(win, kCameraoPanel, {});
    // Unlike its clipping line, the camera fits the panel to the page.
    if (win)
        win->finestra()->controlloLarghezzaPannello();
}

void cameraItem::aggiornaCampi()
{
    if (Documento* win = myDocument())
        win->finestra()->mostraCampiCamera(this);
}

namespace {

// The camera's record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_CAMERA, &cameraItem::readRecord);

} // namespace
