/*
 * Draws a light on the plan, stores it as a record and keeps its counterpart in the 3D view in
 * step. Loading and cloning both run through deserialize, so its read order has to match what
 * serialize writes. Moves reach the 3D view through itemChange, which Qt tells about them only
 * while ItemSendsGeometryChanges is set; code that places a light in bulk therefore turns the flag
 * off first. The link to the Ogre light is a plain pointer that is neither stored nor copied. A
 * static object at the end enters the kind in the table of elements.
 */
#include "elements/ctipolucerec.h"
#include "document/finestradocumento.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDial>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QWindow>

#include <OgreLight.h>
#include <OgreSceneManager.h>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/copiacampi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/nuovoprototipo.h"
#include "elements/recordelemento.h"
#include "document/vista3d.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"
#include "document/scenadocumento.h"
#include "styles/colorbutton.h"

namespace {

// This is the stacking order in the plan, a different thing from m_z, which minZ and maxZ report
// and traslaZ shifts.
constexpr qreal kLightZ = 200000;

} // namespace

// With a parent the light becomes its child, without one it goes straight
// into the scene.
QGraphicsItem* CTipoLuceRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* light = new CTipoLuceRec(parent);
    light->setMyDocument(window);
    in >> *light;
    // A failed read deletes the light, so the caller gets either a light read to the end or null.
    // The item's destructor also takes it off its parent.
    if (in.status() != QDataStream::Ok) {
        delete light;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(light, parent);
    else if (window && window->scene())
        window->scenaGrafica()->addItem(light);
    // With neither parent nor scene the light comes back unattached, and the caller holds the
    // pointer to it.
    return light;
}

bool CTipoLuceRec::pressesAsWholeItem() const
{
    Documento* win = myDocument();
    return win && win->finestra()->pulsanteLuciPremuto();
}

CTipoLuceRec::CTipoLuceRec(TipoLuce kind, QGraphicsItem* parent)
    : RectHandle(parent, QPointF(0, 0))
    , m_lightType(kind)
{
    initItem();
    setZValue(kLightZ);
}

CTipoLuceRec::CTipoLuceRec(QGraphicsItem* parent)
    : CTipoLuceRec(kDirectionLight, parent)
{
}

// The source must not be null. Position, rotation, document and m_light3D are not taken over: the
// caller places the copy, and two records must not point at one Ogre light.
CTipoLuceRec::CTipoLuceRec(CTipoLuceRec* source, QGraphicsItem* parent)
    : RectHandle(parent, QPointF(0, 0))
{
    copiaCampi(*this, *source, &CTipoLuceRec::m_lightColor, &CTipoLuceRec::m_lightType,
               &CTipoLuceRec::m_intensity, &CTipoLuceRec::m_accesa, &CTipoLuceRec::m_pos3D,
               &CTipoLuceRec::m_constantAttenuation, &CTipoLuceRec::m_linearAttenuation,
               &CTipoLuceRec::m_quadraticAttenuation, &CTipoLuceRec::m_direction, &CTipoLuceRec::m_angolo,
               &CTipoLuceRec::m_angoloEsterno, &CTipoLuceRec::m_z, &CTipoLuceRec::m_angoloVerticale,
               &CTipoLuceRec::m_angoloOrizzontale);
    // initItem clears the pen, so it has to run before the source's pen is copied.
    initItem();
    setPen(source->pen());
    setOpacity(source->opacity());
}

CTipoLuceRec* CTipoLuceRec::soleNuovoDisegno(Documento* document)
{
    if (!document || !document->defaultLight())
        return nullptr;
    auto* light = new CTipoLuceRec(document->defaultLight(), nullptr);
    light->setRotation(light->angoloOrizzontale());
    // Keeps itemChange from being told of the placement below while the light is still being set
    // up.
    light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    light->setLightType(kDirectionLight);
    if (document->overlayLayer)
        light->setParentItem(document->overlayLayer);
    light->setPos(-200, 100);
    light->setMyDocument(document);
    // The sun is put out through its intensity alone; m_accesa stays as copied, and paint chooses
    // the yellow or gray fill from that.
    if (!document->gPOE.luceDirezionaleDefault)
        light->setIntensity(0);
    light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    return light;
}

void CTipoLuceRec::initItem()
{
    setIndex(0);
    setAcceptHoverEvents(false);
    // Centred on the origin, so the symbol stays on its position at every zoom. The outer ring
    // reaches 13 units, 14 with the thick pen, and so fits inside the 16.
    setRect(QRectF(-16, -16, 32, 32));
    setPen(Qt::NoPen);
    setClasseIFC(QStringLiteral("IfcLightFixture"));
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    setToolTip(QCoreApplication::translate("CTipiElementi", "Luce"));
}

QRectF CTipoLuceRec::boundingRect() const
{
    return QGraphicsRectItem::boundingRect();
}

QRectF CTipoLuceRec::boundingRect3D() const
{
    return QGraphicsRectItem::boundingRect();
}

// The whole square answers to the mouse, not just the drawn circles.
QPainterPath CTipoLuceRec::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CTipoLuceRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Documento* win = myDocument();
    if (win && win->insidePicture)
        return;
    painter->save();
    // Cancels whatever scale the painter still has, so the numbers below are device units. At a
    // scale of 2 the inverse has m11 = 0.5 and s = 0.5; turned by 90 degrees, the 0.5 moves to m12
    // and the length is the same.
    const QTransform inv = painter->worldTransform().inverted();
    const qreal s = std::sqrt(inv.m11() * inv.m11() + inv.m12() * inv.m12());
    painter->scale(s, s);
    const QPen red(QBrush(Qt::red), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(red);
    painter->setBrush(m_accesa ? Qt::yellow : Qt::gray);
    painter->drawEllipse(QRectF(-6, -6, 12, 12));
    // The rays point along the item's own +x axis, so its rotation shows the direction. The two
    // spot lines are a fixed sign and do not follow m_angolo.
    if (m_lightType == kDirectionLight) {
        painter->drawLine(QLineF(5, 5, 10, 5));
        painter->drawLine(QLineF(5, -5, 10, -5));
        painter->drawLine(QLineF(7, 0, 10, 0));
    } else if (m_lightType == kSpotLight) {
        painter->drawLine(QLineF(0, 0, 10, 10));
        painter->drawLine(QLineF(0, 0, 10, -10));
    }
    painter->setBrush(Qt::NoBrush);
    if (isSelected())
        painter->setPen(QPen(QColor(255, 0, 0), 2));
    else
        painter->setPen(QPen(QColor(255, 0, 0, 80), 1));
    // A QRect built from two corners includes both, so this one is 26 wide and covers -13 to 13,
    // centred like the inner circle.
    painter->drawEllipse(QRect(QPoint(-13, -13), QPoint(12, 12)));
    // Restoring first keeps the scale and pens above out of the base class, which adds Qt's
    // selection outline.
    painter->restore();
    QGraphicsRectItem::paint(painter, option, widget);
}

void CTipoLuceRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void CTipoLuceRec::stretch(QLineF line, qreal before, qreal after)
{
    stretchPosizione(line, before, after);
}

void CTipoLuceRec::traslaZ(qreal dz, bool)
{
    m_z += dz;
}

// Copies by writing the other light's record to memory and reading it back, so this light takes on
// whatever the record holds, position and code included. With a null source or a buffer that does
// not open it stays unchanged.
CTipoLuceRec* CTipoLuceRec::clone(CTipoLuceRec* other)
{
    if (!other)
        return this;
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite))
        return this;
    QDataStream stream(&buffer);
    stream.setVersion(_DataStream_);
    other->serialize(stream);
    // Writing left the buffer at its end; without the rewind the read would find no data.
    buffer.seek(0);
    deserialize(stream);
    return this;
}

// The new light becomes a sibling under the same parent. It gets its document before clone fills
// it from this light's record.
CTipiElementi* CTipoLuceRec::newclone()
{
    auto* light = new CTipoLuceRec(m_lightType, parentItem());
    light->setFlags(flags());
    light->setParentItem(parentItem());
    light->setMyDocument(myDocument());
    light->clone(this);
    return light;
}

// The type number goes ahead of the record. readRecord does not read it, so whoever picks the
// reader must have consumed it already.
void CTipoLuceRec::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}

// The order of these fields is the format: a change here needs the same change in deserialize.
void CTipoLuceRec::serialize(QDataStream& out)
{
    out << rect() << pos() << codice() << transform() << zValue() << m_lightColor << m_intensity << m_accesa
        << m_pos3D << m_constantAttenuation << m_linearAttenuation << m_quadraticAttenuation << m_direction
        << m_angolo << m_z << m_angoloVerticale << m_angoloOrizzontale << qint32(m_lightType) << rotation();
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    // Read back by position: the outer angle is 0, the opacity 1. A new value has to go after
    // them.
    listaReal.append(m_angoloEsterno);
    listaReal.append(opacity());
    CTipiElementi::serialize(out);
}

void CTipoLuceRec::deserialize(QDataStream& in)
{
    // setPos and setTransform below would otherwise make itemChange refresh all the 3D lights from
    // a half-read record.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    QRectF r;
    QPointF p;
    QString code;
    QTransform t;
    qreal zv = 0;
    in >> r >> p >> code >> t >> zv;
    // The geometry is checked while it is still in local variables, so a rejected record does not
    // move or resize the light.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(in,
                                             StreamIO::misuraValida(r) && StreamIO::misuraValida(p)
                                                 && StreamIO::misuraValida(t) && StreamIO::misuraValida(zv),
                                             ElementKinds::nomeTipoSorgente(type())))
        return;
    setRect(r);
    setPos(p);
    setCodice(code);
    setTransform(t);
    setZValue(zv);
    qint32 kind = kDirectionLight;
    qreal rot = 0;
    QColor colour = m_lightColor;
    if (!StreamIO::readColor(in, colour))
        return;
    m_lightColor = colour;
    in >> m_intensity >> m_accesa >> m_pos3D >> m_constantAttenuation >> m_linearAttenuation
        >> m_quadraticAttenuation >> m_direction >> m_angolo >> m_z >> m_angoloVerticale
        >> m_angoloOrizzontale >> kind;
    // A number outside the range from kPointLight to kSpotLight becomes a directional light.
    m_lightType = (kind >= kPointLight && kind <= kSpotLight) ? TipoLuce(kind) : kDirectionLight;
    in >> rot;
    setRotation(rot);
    // Has to run before listaReal is looked at. With that list empty, a light whose outer angle is
    // 40 and whose record gives an inner angle of 60 ends with 60 for both; an inner angle of 30
    // leaves the 40.
    CTipiElementi::deserialize(in);
    // Records without the outer cone angle keep the light's own, which must
    // still enclose the inner cone.
    if (!listaReal.isEmpty())
        m_angoloEsterno = listaReal.at(0);
    else
        m_angoloEsterno = std::max(m_angoloEsterno, m_angolo);
    // A list holding just the outer angle leaves the opacity as it is.
    if (listaReal.size() >= 2)
        setOpacity(listaReal.at(1));
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

QDataStream& operator<<(QDataStream& out, CTipoLuceRec& light)
{
    light.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoLuceRec& light)
{
    light.deserialize(in);
    return in;
}

void CTipoLuceRec::removeFrom3D()
{
    Documento* win = myDocument();
    if (!win || !win->gPOG.elaborazioneInterattiva3D || !vista3D()->presente() || !m_light3D)
        return;
    vista3D()->removeLight(this);
    // Cleared after removeLight, which may still need the pointer through this record. A second
    // call then returns at the test above.
    m_light3D = nullptr;
}

// The result is null by design of this kind: the 3D light is reached through getLightOgre3d, not
// through the return value.
Ogre::MovableObject* CTipoLuceRec::add3D()
{
    vista3D()->addLight(this);
    return nullptr;
}

void CTipoLuceRec::copiaProprieta()
{
    copiaProprietaNelPrototipo(*this, myDocument(), &Documento::defaultLight);
}

// Takes the values of the document's default light. The colour, the plan position and m_z remain
// this light's own.
void CTipoLuceRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    const CTipoLuceRec* def = win->defaultLight();
    m_lightType = def->m_lightType;
    m_intensity = def->m_intensity;
    m_accesa = def->m_accesa;
    m_constantAttenuation = def->m_constantAttenuation;
    m_linearAttenuation = def->m_linearAttenuation;
    m_quadraticAttenuation = def->m_quadraticAttenuation;
    m_direction = def->m_direction;
    m_angolo = def->m_angolo;
    m_angoloEsterno = def->m_angoloEsterno;
    setRect(def->rect());
    setPen(def->pen());
    m_angoloVerticale = def->m_angoloVerticale;
    m_angoloOrizzontale = def->m_angoloOrizzontale;
}

QVariant CTipoLuceRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    if (change == ItemSelectedChange && win) {
        win->aggiornaSubito3D = false;
        auto* s = ScenaDocumento::di(scene());
        const bool inObject = qgraphicsitem_cast<CTipoObjRec*>(parentItem());
        // Qt takes the value returned for ItemSelectedChange as the new state, so passing false
        // refuses the selection. Deselecting is never refused, because the test begins with
        // value.toBool().
        if (value.toBool() && (inObject || (s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)))
            return QGraphicsRectItem::itemChange(change, false);
        win->annotaSelezione(this, value.toBool(), kLuce);
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && win) {
        // Dragging sends many of these changes, so the 3D lights are refreshed only while their
        // window is visible and this light has a counterpart there.
        QWindow* window3D = win->finestra()->mainOgre3D();
        if (window3D && window3D->isVisible() && m_light3D)
            vista3D()->updateAllLights();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoLuceRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An exact comparison: Alt with Shift falls through to the ordinary press. Alt alone asks the
    // scene to switch its lights to the opposite of this one's state, so clicking a lit light
    // passes false; the press then ends here, without selecting.
    if (event->modifiers() == Qt::AltModifier) {
        if (auto* s = ScenaDocumento::di(scene()))
            s->accendiLuci(!m_accesa);
        event->accept();
        return;
    }
    RectHandle::mousePressEvent(event);
}

void CTipoLuceRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The callback holds the event by pointer and may run only while this handler has not yet
    // returned.
    Documento::apriPannello(myDocument(), kLucePanel,
                            [this, event] { QGraphicsRectItem::mousePressEvent(event); });
}

namespace {

// Lights: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovaLuce(Documento* window)
{
    return nuovoPrototipo<CTipoLuceRec>(window, kDirectionLight, nullptr);
}

// Constructing this object during static initialisation makes the entry; its value is not used
// afterwards. The lambda hands out the document's existing default light, while nuovaLuce makes a
// new one.
const ElementKinds::Registrazione registrazione(
    TYPE_LIGHT, &CTipoLuceRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultLight(); }, &nuovaLuce);

} // namespace
