/*
 * Gives drawing elements their shared behaviour: neutral defaults for the operations a kind may
 * override, grips, selection, turning and scaling, the common part of the saved record, and
 * keeping a 3D body in step with the sheet. An element and its QGraphicsItem are two sides of one
 * object, reached from each other by a remembered cross-cast; operations on the item do nothing
 * while that cast gives null. Changes to the sheet go to the item first, and the 3D side then
 * reads the item's position or transform and moves the Ogre node. The 3D steps depend on the
 * document's settings, on the view and on whether the element's floor is shown there, and
 * m_ogre3DModel is null when there is no body.
 */
#include "elements/ctipielementi.h"
#include "document/finestradocumento.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <typeinfo>

#include <QGraphicsScene>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QWindow>

#include <OgreMovableObject.h>
#include <OgreQuaternion.h>
#include <OgreSceneNode.h>

#include "document/documento.h"
#include "core/pacchettoflusso.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "document/vista3d.h"
#include "core/streamio.h"
#include "document/scenadocumento.h"
#include "styles/ctipomateriale.h"
#include "styles/cspessorelinee.h"
#include "styles/pennastile.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/floorpainteffect.h"
#include "elements/partecomune.h"
#include "elements/shapetransforms.h"
#include "core/tracce.h"

CTipiElementi::CTipiElementi(QObject* parent)
    : QObject(parent)
{
}

CTipiElementi::~CTipiElementi() = default;

namespace {

// The cross-cast walks the class tree; for one class of complete object
// its answer is always the same step from the object's address. The steps
// of the last classes met are kept, by class, never by type code: two
// classes may share a code and lay their parts out apart.
template <typename To, typename From>
To* incrocia(From* from)
{
    // One remembered answer. A null classe marks an unused slot and cannot match, since a
    // type_info address is not null; trovato tells a failed cast from a cast with a step of zero
    // bytes.
    struct Passo
    {
        const std::type_info* classe = nullptr;
        std::ptrdiff_t scarto = 0;
        bool trovato = false;
    };
    // Each thread has its own table, so no lock is needed, and each pair of To and From has its
    // own too. Slots are refilled in turn: the ninth class met replaces the first.
    thread_local std::array<Passo, 8> noti;
    thread_local size_t prossimo = 0;
    // The dynamic class, so from must point to a live object. During construction typeid names the
    // class being built at that moment, which keeps its answer apart from that of the finished
    // object.
    const std::type_info* classe = &typeid(*from);
    char* indirizzo = reinterpret_cast<char*>(from);
    for (const Passo& passo : noti) {
        if (passo.classe == classe)
            return passo.trovato ? reinterpret_cast<To*>(indirizzo + passo.scarto) : nullptr;
    }
    To* to = dynamic_cast<To*>(from);
    // Failures are kept as well, so a class without the wanted part is searched for once while its
    // slot lasts. If the part starts 16 bytes after from, scarto is 16, and later objects of that
    // class get their pointer by adding it.
    noti[prossimo] = {classe, to ? reinterpret_cast<char*>(to) - indirizzo : 0, to != nullptr};
    prossimo = (prossimo + 1) % noti.size();
    return to;
}

} // namespace

CTipiElementi* CTipiElementi::di(QGraphicsItem* item)
{
    return item ? incrocia<CTipiElementi>(item) : nullptr;
}

QGraphicsItem* CTipiElementi::graphicsItem() const
{
    // Null while the derived part is not built yet: then it is not kept.
    if (!m_graphicsItem)
        m_graphicsItem = incrocia<QGraphicsItem>(const_cast<CTipiElementi*>(this));
    return m_graphicsItem;
}

int CTipiElementi::seriesBeingRead() const
{
    // Without an owner the record can only be one this program wrote.
    return m_myDocument ? m_myDocument->fileVersion() : serieDocumento;
}

Vista3D* CTipiElementi::vista3D() const
{
    return Documento::vista3DDi(m_myDocument);
}

// Stricter than presente(): the interactive setting must be on and the 3D window visible. The
// position, rotation and scale updates use this test, so they do nothing while the window is
// hidden.
bool CTipiElementi::vista3DAttiva() const
{
    if (!m_myDocument || !m_myDocument->gPOG.elaborazioneInterattiva3D)
        return false;
    QWindow* window = m_myDocument->finestra()->mainOgre3D();
    return window && window->isVisible();
}

// Looks at direct children and returns a separate list, so callers can remove or free grips while
// walking it.
QList<QGraphicsItem*> CTipiElementi::childHandles() const
{
    QList<QGraphicsItem*> out;
    if (QGraphicsItem* item = graphicsItem()) {
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (qgraphicsitem_cast<RectHandle*>(child))
                out.append(child);
        }
    }
    return out;
}

// --- Virtual operations -----------------------------------------------------

int CTipiElementi::type() const
{
    return -1;
}

void CTipiElementi::setLabelVisibility(bool) {}
void CTipiElementi::removeAllLabel() {}

void CTipiElementi::removeHandles()
{
    // Two passes over one list: the grips all leave the scene before the first is freed, so none
    // is deleted while still a member of the scene.
    const QList<QGraphicsItem*> handles = childHandles();
    for (QGraphicsItem* handle : handles) {
        if (auto* grip = dynamic_cast<RectHandle*>(handle))
            grip->esciDallaScena();
        else if (QGraphicsScene* scene = handle->scene())
            scene->removeItem(handle);
    }
    // Freed when the event loop runs, not while an event of theirs may be
    // running (a grip can remove the grips of its own parent).
    for (QGraphicsItem* handle : handles) {
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(handle))
            element->deleteLater();
        else
            delete handle;
    }
}

void CTipiElementi::liberaElementiFigli(QGraphicsItem* item)
{
    // The child is detached before its deferred deletion because a QGraphicsItem deletes its
    // children when destroyed: left attached, it could be freed with the parent and again by the
    // event loop. Children that are not elements stay with the item.
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* element = dynamic_cast<CTipiElementi*>(child)) {
            child->setParentItem(nullptr);
            element->deleteLater();
        }
    }
}

void CTipiElementi::trasla(qreal dx, qreal dy)
{
    // dx and dy are in the parent's coordinates, since they are added to pos().
    if (QGraphicsItem* item = graphicsItem())
        setPosNoSignal(item->pos() + QPointF(dx, dy));
}

void CTipiElementi::ruota(QPointF centre, qreal angle, bool inPlace, bool relative)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;

    // The present angle is read from the transform alone, in degrees; an angle held in the item's
    // rotation property is not counted.
    const QTransform current = item->transform();
    qreal a = std::atan2(current.m12(), current.m11()) * 180.0 / M_PI;
    double sx = 1, sy = 1;
    utility::scaleTrasformazione(current, sx, sy);
    // When the two scales differ in sign the element is mirrored and atan2 reads the flipped axis.
    // A plain left-right mirror has m11 = -1 and m12 = 0, read as 180, which becomes 0.
    if ((sx < 0) != (sy < 0))
        a = 180 - a;
    // The turn still to make: an element at 30 asked for an absolute 90 turns by 60, while a
    // relative 90 turns by 90.
    const qreal r = relative ? angle : angle - a;

    if (inPlace) {
        item->setTransform(QTransform(current).rotate(r));
    } else {
        // Turning about a centre moves the element as well: its scene position goes round by r.
        // The transform is multiplied by a relative angle but replaced by an absolute one; a cloud
        // keeps its transform and only changes place.
        const QPointF v = item->scenePos() - centre;
        const QPointF rotated = QTransform().rotate(r).map(v);
        if (!ElementKinds::is(item, TYPE_CLOUD)) {
            if (relative)
                item->setTransform(current * QTransform().rotate(angle));
            else
                item->setTransform(QTransform().rotate(angle));
        }
        const QPointF target = centre + rotated;
        // target is in scene coordinates while setPos expects the parent's.
        item->setPos(item->parentItem() ? item->parentItem()->mapFromScene(target) : target);
    }

    // Both calls come after the item has changed, because updateRotationChanged reads the new
    // transform to turn the 3D node.
    aggiornaPos();
    updateRotationChanged();
    // Refreshes the 3D window itself; it never asks the caller to render.
    if (m_myDocument)
        m_myDocument->finestra()->usaRenderOneFrame();
}

void CTipiElementi::deforma(QPointF centre, Ogre::Vector3, qreal fx, qreal fy, qreal fz)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    // Along the scene's axes: a turned element scaled along its own would
    // land elsewhere, mirrored across the other axis.
    ShapeTransforms::applicaInScena(*item, ShapeTransforms::scalaIntorno(centre, fx, fy));
    // The sheet knows nothing of height, so fz goes to the kind's own deformaZeta. The repair
    // comes last, when the item carries the new transform.
    deformaZeta(fz);
    recalculateGeometry(item);
}

void CTipiElementi::recalculateGeometry(QGraphicsItem* item)
{
    CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return;

    // Done before choosing a repair, because the branches below map points through the transform
    // or copy its terms, and one NaN would spread to the positions.
    if (utility::transformHasNaN(item->transform())) {
        qCDebug(lcTraccia) << "Transform has NaN, sanitizing";
        item->setTransform(utility::sanitizeTransform(item->transform()));
    }

    switch (ElementKinds::repairOf(item)) {
    case ElementKinds::RepairRebuild:
        element->setSelectableMovable();
        element->aggiornaPos();
        element->updateHandles();
        element->updateLabels();
        break;
    case ElementKinds::RepairEnds:
        // The segment keeps its ends where they are in the scene and drops
        // its transform and position.
        if (QGraphicsLineItem* segment = dynamic_cast<QGraphicsLineItem*>(item)) {
            // Both ends are mapped before anything is reset, since each reset changes what
            // mapToScene returns. A line from (0,0) to (10,0) at position (5,5), doubled by its
            // transform, ends as (5,5) to (25,5).
            const QPointF p1 = segment->mapToScene(segment->line().p1());
            const QPointF p2 = segment->mapToScene(segment->line().p2());
            segment->setScale(1);
            segment->setRotation(0);
            segment->setTransform(QTransform());
            element->setPosNoSignal(QPointF(0, 0));
            segment->setLine(QLineF(p1, p2));
            element->updateHandles();
            element->updateLabels();
        }
        break;
    case ElementKinds::RepairPosition: element->aggiornaPos(); break;
    case ElementKinds::RepairLinear: {
        // Moves the shift out of the transform into the position and keeps turn, scale and shear:
        // a shift of 10 with x at 5 becomes no shift with x at 15. With no separate rotation or
        // scale on the item, it stays where it was.
        const QTransform t = item->transform();
        const QTransform linear(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), 0, 0, t.m33());
        item->setTransform(linear);
        item->setPos(item->pos() + QPointF(t.m31(), t.m32()));
        break;
    }
    }
}

void CTipiElementi::inverti(QPointF, Ogre::Vector3, bool, bool) {}
void CTipiElementi::rototrasla(QPointF, QPointF, qreal, qreal) {}
void CTipiElementi::stretch(QLineF, qreal, qreal) {}

// The default reports that nothing was copied.
bool CTipiElementi::clone(CTipiElementi*)
{
    return false;
}

CTipiElementi* CTipiElementi::newclone()
{
    return nullptr;
}

const QVector<bool>& CTipiElementi::listaDiUno(bool value)
{
    return ParteComune::listaDiUno(value);
}

void CTipiElementi::serialize(QDataStream& out)
{
    PacchettoFlusso record(out);
    serializeBase(record);
}

void CTipiElementi::serializeBase(PacchettoFlusso& record)
{
    ParteComune::di(*this).scrivi(record);
}

// Covers the same fields that deserialize fills, so a field added to the common part belongs in
// both. Level, deletion mark, document and 3D body are not part of it and stay as they are.
void CTipiElementi::copiaParteComune(const CTipiElementi& source)
{
    m_categoria = source.m_categoria;
    m_insieme = source.m_insieme;
    m_tipoDiComputazione = source.m_tipoDiComputazione;
    m_classeIFC = source.m_classeIFC;
    m_codice = source.m_codice;
    m_visibileSoloInStampa = source.m_visibileSoloInStampa;
    m_bloccato = source.m_bloccato;
    listaReal = source.listaReal;
    listaInt = source.listaInt;
    listaBool = source.listaBool;
    listaString = source.listaString;
}

void CTipiElementi::deserialize(QDataStream& in)
{
    ParteComune part;
    // An older record without the flags' list keeps the flag as it is.
    part.bloccato = m_bloccato;
    const QGraphicsItem* item = graphicsItem();
    // The reader needs the file's series and the kind's source name to interpret the record, so
    // the document should be set before reading; type 0 stands in when there is no graphics item.
    part.leggi(in, seriesBeingRead(), ElementKinds::nomeTipoSorgente(item ? item->type() : 0));
    m_categoria = part.categoria;
    m_insieme = part.insieme;
    m_tipoDiComputazione = part.computazione;
    m_classeIFC = std::move(part.classeIFC);
    m_codice = std::move(part.codice);
    m_visibileSoloInStampa = part.soloInStampa;
    // Sets the field without touching the item's flags: a lock read here reaches the item at the
    // next setSelectableMovable.
    m_bloccato = part.bloccato;
    listaReal = std::move(part.listaReal);
    listaInt = std::move(part.listaInt);
    listaBool = std::move(part.listaBool);
    listaString = std::move(part.listaString);
}

QString CTipiElementi::suggerimento() const
{
    return QString();
}

void CTipiElementi::elaboraParallelo(qreal, bool) {}
void CTipiElementi::espandiRiduci(QPointF) {}

void CTipiElementi::setSelectableMovable()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // A locked element can still be picked, but not dragged.
    item->setFlag(QGraphicsItem::ItemIsMovable, !m_bloccato);
}

void CTipiElementi::copia(QDataStream&) {}
void CTipiElementi::changeParentItem(QGraphicsItem*) {}

void CTipiElementi::selectItem()
{
    if (QGraphicsItem* item = graphicsItem()) {
        // Qt ignores setSelected(true) on an item that lacks this flag, so it has to be set first.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
}

void CTipiElementi::addHandles() {}
void CTipiElementi::descriviManiglie(QVector<DescrizioneManiglia>&, const QRectF&) const {}
void CTipiElementi::addLabels() {}
void CTipiElementi::updateHandles() {}

// The largest value is neutral when a minimum is sought: against an element at 250 the result is
// 250. maxZ mirrors this with the most negative one, so kinds without height do not affect a
// range.
qreal CTipiElementi::minZ()
{
    return _MAX_REAL_;
}

qreal CTipiElementi::maxZ()
{
    return -_MAX_REAL_;
}

void CTipiElementi::setMinZ(qreal) {}
void CTipiElementi::deformaZeta(qreal) {}

void CTipiElementi::setDeleted(bool d)
{
    // Recorded before the test below, so the mark holds even when there is no 3D view to update.
    m_deleted = d;
    if (!m_myDocument || !m_myDocument->gPOG.elaborazioneInterattiva3D || !vista3D()->presente())
        return;
    // Deleting takes the body away. Restoring refreshes a body that is still there and otherwise
    // builds one, storing what add3D returns, which is null for kinds that keep the default.
    if (d)
        removeFrom3D();
    else if (m_ogre3DModel)
        update3D();
    else
        m_ogre3DModel = add3D();
}

void CTipiElementi::setColorItem(const QColor&) {}

QColor CTipiElementi::getColorItem()
{
    return QColor(Qt::black);
}

void CTipiElementi::handlePositionChange(QPointF, QPointF, RectHandle*) {}

bool CTipiElementi::findSnap(TipoSelezione&, QPointF, QPointF&, qreal)
{
    return false;
}

bool CTipiElementi::findFromSnap(TipoSelezione&, QPointF, QPointF&, qreal)
{
    return false;
}

QList<QLineFEx> CTipiElementi::convertToLines()
{
    return {};
}

void CTipiElementi::convertToSegments(CTipoLucRec*) {}

QPointF CTipiElementi::getCenter()
{
    return QPointF(0, 0);
}

void CTipiElementi::suddividiInPorzioni(bool) {}

QRectF CTipiElementi::getBox()
{
    return QRectF(0, 0, 0, 0);
}

void CTipiElementi::updateLabels() {}

void CTipiElementi::removeFrom3D()
{
    // An element outside a floor, or on a floor not shown in 3D, is left alone, model pointer
    // included.
    const CTipiElementi* floor = lucido();
    if (!floor || !floor->contenutoSu3D())
        return;
    if (!m_myDocument || !m_myDocument->gPOG.elaborazioneInterattiva3D)
        return;
    if (!m_ogre3DModel || !vista3D()->presente())
        return;
    // An entity of its own, or the record of one its floor's batch draws.
    vista3D()->removeEntity(this);
    // Cleared so that the other methods see no body, and setDeleted(false) takes the add3D path
    // instead of refreshing one that is gone.
    m_ogre3DModel = nullptr;
}

void CTipiElementi::updatePositionChanged()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    const CTipiElementi* floor = lucido();
    if (floor && !floor->contenutoSu3D())
        return;
    if (!vista3DAttiva())
        return;

    if (floor) {
        QPointF p = item->scenePos();
        // Inside a window or door frame the node follows the opening's
        // reference item, placed through its wall.
        QGraphicsItem* frame = item->parentItem();
        // The chain must be complete: item, frame, opening, wall. If a link is missing or of
        // another kind, p stays the item's scene position; otherwise it is the reference item's
        // origin carried through the wall's transform.
        if (frame && ElementKinds::is(frame, TYPE_INFISSO)) {
            QGraphicsItem* reference = frame->parentItem();
            QGraphicsItem* wall = reference ? reference->parentItem() : nullptr;
            if (reference && ElementKinds::is(reference, TYPE_OPENING) && wall
                && wall->type() == QGraphicsItem::UserType + TYPE_WALL)
                p = wall->transform().map(wall->mapFromItem(reference, QPointF(0, 0)));
        }
        if (m_ogre3DModel) {
            // The element is detached from its floor's batch before its node is asked for, because
            // it is about to move on its own. The node can be null and is then left out.
            vista3D()->staccaDalLotto(this);
            // The sheet lies on the 3D ground: sheet x is x and sheet y is z, so (120, 40) goes to
            // x 120, z 40. The node's y is its height and is kept.
            if (Ogre::SceneNode* node = m_ogre3DModel->getParentSceneNode())
                node->setPosition(Ogre::Real(p.x()), node->getPosition().y, Ogre::Real(p.y()));
        }
    }
    m_myDocument->finestra()->mainOgre3D()->requestUpdate();
}

CTipoFill* CTipiElementi::fill()
{
    return nullptr;
}

tipoSolido CTipiElementi::tipo3D()
{
    return dueDim;
}

qreal CTipiElementi::quotaElemento()
{
    return m_quotaElemento;
}

void CTipiElementi::setQuotaELemento(qreal level)
{
    m_quotaElemento = level;
}

qreal CTipiElementi::getAbsoluteQuote()
{
    qCDebug(lcTraccia) << "###### Calcolo quota non definito!!";
    return 0;
}

Ogre::MovableObject* CTipiElementi::add3D()
{
    return nullptr;
}

void CTipiElementi::update3D() {}
void CTipiElementi::print() {}
void CTipiElementi::aggiornaPos() {}
void CTipiElementi::copiaProprieta() {}
void CTipiElementi::incollaProprieta() {}

void CTipiElementi::deselectItem()
{
    if (QGraphicsItem* item = graphicsItem()) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
    }
}

// More than a query: when a node is worth moving, the element also leaves its floor's batch.
// Callers must accept null, both from the tests here and from a body that has no parent node.
Ogre::SceneNode* CTipiElementi::nodo3DDaAggiornare() const
{
    // Only an element shown in a live 3D view has a node worth moving.
    const CTipiElementi* floor = lucido();
    if (!graphicsItem() || (floor && !floor->contenutoSu3D()) || !vista3DAttiva() || !m_ogre3DModel)
        return nullptr;
    vista3D()->staccaDalLotto(this);
    return m_ogre3DModel->getParentSceneNode();
}

void CTipiElementi::updateRotationChanged()
{
    QGraphicsItem* item = graphicsItem();
    Ogre::SceneNode* node = nodo3DDaAggiornare();
    if (!item || !node)
        return;
    const QTransform t = item->transform();
    // In radians, unlike the degrees of ruota.
    double angle = std::atan2(t.m12(), t.m11());
    // A negative determinant means a mirrored item, whose x axis points the other way, so half a
    // turn is taken off: m11 = -1 with m22 = 1 reads as pi and becomes 0.
    if (t.m11() * t.m22() - t.m12() * t.m21() < 0)
        angle -= M_PI;
    // The sign is reversed because sheet y becomes 3D z: turning x towards z is a negative turn
    // about the upward axis.
    node->setOrientation(Ogre::Quaternion(Ogre::Radian(Ogre::Real(-angle)), Ogre::Vector3::UNIT_Y));
}

CTipoLucRec* CTipiElementi::getLayer()
{
    return lucido();
}

void CTipiElementi::updateScaleChanged()
{
    QGraphicsItem* item = graphicsItem();
    Ogre::SceneNode* node = nodo3DDaAggiornare();
    if (!item || !node)
        return;
    const QTransform t = item->transform();
    // The lengths of the transform's rows are the scales, whatever the turn: 30 degrees at double
    // size gives hypot(1.732, 1) = 2. Lengths carry no sign, so mirroring is not passed on here,
    // and the height keeps factor 1.
    node->setScale(Ogre::Real(std::hypot(t.m11(), t.m12())), 1, Ogre::Real(std::hypot(t.m21(), t.m22())));
}

QList<CTipiElementi*> CTipiElementi::listItem()
{
    return {};
}

void CTipiElementi::modificaMateriali(int) {}
void CTipiElementi::applicaMeteriali() {}

void CTipiElementi::applicaMeteriali(CTipoMateriale*)
{
    // Built again by the view, never renamed here: its 3D materials bear the
    // view's own names, a body its floor's batch draws leaves the batch only
    // so, and inside an object the object is built again.
    update3D();
}

QPointF CTipiElementi::baricentro()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return QPointF(0, 0);
    // The middle of the item's local bounding box taken to the scene, not a centroid weighted by
    // area.
    return item->mapToScene(item->boundingRect().center());
}

QRectF CTipiElementi::boundingRect3D() const
{
    return QRectF(0, 0, 0, 0);
}

void CTipiElementi::traslaZ(qreal, bool) {}
void CTipiElementi::convertAttrToText() {}
void CTipiElementi::updateCustomItem(int, QPointF) {}

int CTipiElementi::totalHandles()
{
    return 0;
}

void CTipiElementi::deforma(qreal, qreal, qreal) {}

void CTipiElementi::removeAllHandles()
{
    // Through the same helper as polygons and walls: grips deleted one by
    // one while still in the scene each closed the gap they left in its
    // list of every item, thousands of times after a join or a deselection.
    // Alone, they go at once.
    if (QGraphicsItem* item = graphicsItem())
        FigliElemento::removeGripsTogether(item->scene(), [item] { FigliElemento::removeChildGrips(item); });
}

bool CTipiElementi::findAttachPoint(QPointF, QPointF, QPointF&)
{
    return false;
}

CTipiElementi* CTipiElementi::copiaSenzaVertici(const QVector<int>&)
{
    return nullptr;
}

void CTipiElementi::formaRipristinata() {}

bool CTipiElementi::contenutoSu3D() const
{
    return true;
}

bool CTipiElementi::soloLinea(QPen&) const
{
    return false;
}

QRectF CTipiElementi::limitiInOgniModo() const
{
    const QGraphicsItem* item = graphicsItem();
    return item ? item->boundingRect() : QRectF();
}

// --- Common operations ------------------------------------------------------

void CTipiElementi::setBloccato(bool b)
{
    // The loop changes the children's flag alone; the item's own follows m_bloccato when
    // setSelectableMovable runs.
    m_bloccato = b;
    if (QGraphicsItem* item = graphicsItem()) {
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children)
            child->setFlag(QGraphicsItem::ItemIsMovable, !b);
    }
}

void CTipiElementi::setMovable(bool movable)
{
    // Does not consult m_bloccato, so a later setSelectableMovable overrides what is set here.
    if (QGraphicsItem* item = graphicsItem())
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
}

short CTipiElementi::getCatInsieme(int i) const
{
    // Index 0 is the category and any other value the set; setCatInsieme follows the same rule.
    return i == 0 ? m_categoria : m_insieme;
}

void CTipiElementi::setCatInsieme(int i, short value)
{
    if (i == 0)
        m_categoria = value;
    else
        m_insieme = value;
}

// Whatever the flag was before, an item that gets past the null test leaves with
// ItemSendsGeometryChanges on, so later moves are reported.
void CTipiElementi::setPosNoSignal(QPointF p)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    const QPointF old = item->pos();
    // Already there, as nearly every element read is: only the flag is
    // left to set, and turned off and on again it would only tell the floor.
    if (old.x() == p.x() && old.y() == p.y()) {
        if (item->flags() & QGraphicsItem::ItemSendsGeometryChanges)
            FloorPaintEffect::noteChildChanged(item);
        else
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }
    // Turned off before the first setPos, so neither the detour below nor the final move is
    // reported through itemChange.
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The toolkit keeps the old place for one within its rounding of it: a
    // place read back from a file would not be the one saved.
    if (old == p && (old.x() != p.x() || old.y() != p.y()))
        item->setPos(p + QPointF(1, 1));
    // After the detour the old place is a whole unit away on both axes, so the toolkit no longer
    // takes p for the same point and stores it exactly.
    item->setPos(p);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void CTipiElementi::mostraSelezione3D(bool on)
{
    // A missing body, an absent view or a floor not shown in 3D makes this a no-op.
    Ogre::MovableObject* body = get3DOgreModel();
    if (!body || !vista3D()->presente())
        return;
    const CTipiElementi* floor = lucido();
    if (!floor || !floor->contenutoSu3D())
        return;
    vista3D()->setSelectionEntity3D(body, on);
}

CTipoLucRec* CTipiElementi::lucido() const
{
    CTipoLucRec* floor = nullptr;
    getLayer(graphicsItem(), floor);
    return floor;
}

void CTipiElementi::getLayer(QGraphicsItem* item, CTipoLucRec*& out)
{
    out = nullptr;
    if (!item)
        return;
    // Climbs to the outermost ancestor, so nested elements find their floor too, and a floor
    // without a parent finds itself. The result is null when the outermost item is of another
    // kind.
    QGraphicsItem* top = item->topLevelItem();
    if (qgraphicsitem_cast<CTipoLucRec*>(top))
        out = dynamic_cast<CTipoLucRec*>(top);
}

ScenaDocumento* CTipiElementi::getScene() const
{
    QGraphicsItem* item = graphicsItem();
    return item ? ScenaDocumento::di(item->scene()) : nullptr;
}

void CTipiElementi::setCurrentLayer(QGraphicsItem* item)
{
    if (!item || !m_myDocument)
        return;
    QGraphicsItem* parent = item->parentItem();
    // Applies to direct children of a floor; an element nested inside another leaves the active
    // floor unchanged.
    if (!parent || !qgraphicsitem_cast<CTipoLucRec*>(parent))
        return;
    CTipoLucRec* floor = dynamic_cast<CTipoLucRec*>(parent);
    const int i = m_myDocument->mainHdl.indexOf(floor);
    if (i < 0 || i == m_myDocument->pnAtt)
        return;
    // Set before the refresh, which reads the active floor.
    m_myDocument->pnAtt = i;
    // The floor refresh shows the active floor's number, name and clouds.
    m_myDocument->finestra()->aggiornaPiani(true);
}

void CTipiElementi::setSelectedAll()
{
    setSelectableMovable();
    QGraphicsItem* item = graphicsItem();
    if (!item || !m_myDocument || !m_myDocument->gPOG.selUltimoElem)
        return;
    const bool was = m_myDocument->selezionaTutto;
    // Raised for this one selection and then put back to its earlier value, so a caller that had
    // already raised it still finds it raised.
    m_myDocument->selezionaTutto = true;
    item->setSelected(true);
    m_myDocument->selezionaTutto = was;
}

void CTipiElementi::stretchPosizione(QLineF line, qreal before, qreal after)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    // The line is in scene coordinates, so the position is taken to the scene, stretched and
    // brought back to the parent's.
    QPointF p = item->scenePos();
    StretchPunto(p, line, before, after);
    item->setPos(item->parentItem() ? item->parentItem()->mapFromScene(p) : p);
}

int CTipiElementi::StretchPunto(QPointF& p, QLineF line, qreal before, qreal after)
{
    auto equal = [](double a, double b) {
        // Equal to about twelve significant digits: 100 and 100.00000000001 differ by 1e-11, which
        // scaled is 10 and not above 100. Against zero only zero is equal.
        return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
    };
    if (equal(line.x1(), line.x2())) {
        // Points on the line count as lying after it. With the line at x 100, a point at 150 and
        // after 20 goes to 170; a point at 50 and before 10 goes to 40. The result 1 says that x
        // was the stretched axis.
        if (line.x1() <= p.x()) {
            if (after != 0)
                p.setX(p.x() + after);
        } else if (before != 0) {
            p.setX(p.x() - before);
        }
        return 1;
    }
    // A line that is not vertical is treated as horizontal at the height of its first end, and 2
    // says that y was the stretched axis.
    if (line.y1() <= p.y()) {
        if (after != 0)
            p.setY(p.y() + after);
    } else if (before != 0) {
        p.setY(p.y() - before);
    }
    return 2;
}

bool CTipiElementi::isGraphicsElement() const
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return false;
    if (ElementKinds::hasTrait(item, ElementKinds::Drawing))
        return true;
    // A label counts when its owner lets its labels be edited.
    return ElementKinds::hasTrait(item, ElementKinds::LabelOfOwner)
           && ElementKinds::hasTrait(item->parentItem(), ElementKinds::EditableLabels);
}

QPen CTipiElementi::penSpessoreStampa(QPen pen, int index) const
{
    return PennaStile::spessoreStampa(m_myDocument, pen, index);
}

void CTipiElementi::SetZValueMax()
{
    QGraphicsItem* item = graphicsItem();
    ScenaDocumento* scene = getScene();
    if (!item || !scene)
        return;
    // Storing the raised value makes the next call go higher still: from 5 the first element gets
    // 5.1 and the next 5.2.
    const qreal z = scene->zValueMassimo() + 0.1;
    scene->setzValueMassimo(z);
    item->setZValue(z);
}

void CTipiElementi::selectedIfHandles()
{
    QGraphicsItem* item = graphicsItem();
    // A kind that draws its grips shows them all, though items stand only
    // for those in use.
    if (item && (ManiglieDipinte::delTipo(item) || childHandles().size() == totalHandles()))
        item->setSelected(true);
}

RectHandle* CTipiElementi::getIndexHandle(int i) const
{
    // A kind that draws its grips makes the item asked for.
    if (ManiglieDipinte::delTipo(graphicsItem())) {
        if (RectHandle* grip = ManiglieDipinte::manigliaDi(const_cast<CTipiElementi*>(this), i))
            return grip;
    }
    // Without a grip of that number the last one found is returned, so a result is no proof that i
    // exists: callers that care must compare index(). Null means that there are no grips.
    RectHandle* last = nullptr;
    const QList<QGraphicsItem*> handles = childHandles();
    for (QGraphicsItem* child : handles) {
        auto* grip = dynamic_cast<RectHandle*>(child);
        if (!grip)
            continue;
        if (grip->index() == i)
            return grip;
        last = grip;
    }
    return last;
}

namespace {

// A grip writes its number past its box, where the toolkit's own repaint of
// a new item does not reach.
void ridisegnaManiglie(QGraphicsItem* item)
{
    if (!item || !item->scene())
        return;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
            grip->ridisegnaDipinta();
    }
}

} // namespace

void CTipiElementi::ensureHandles()
{
    if (ManiglieDipinte::delTipo(graphicsItem())) {
        ManiglieDipinte::faiTutte(this);
        return;
    }
    // Grips already there are kept, so repeated calls do not add a second set.
    if (hasHandles())
        return;
    addHandles();
    ridisegnaManiglie(graphicsItem());
}

void CTipiElementi::maniglieAllaSelezione()
{
    const QGraphicsItem* item = graphicsItem();
    // The scene is asked first: when it handles the grips for this selection, nothing is made or
    // repainted here.
    if (auto* s = item ? ScenaDocumento::di(item->scene()) : nullptr; s && s->maniglieDellaBanda(this))
        return;
    // Drawn by the floor where they show: that area is repainted, unless
    // the whole selection's is (a command that selects many at once).
    if (ManiglieDipinte::delTipo(item)) {
        const Documento* win = myDocument();
        if (item->scene() && !(win && win->selezioneRidisegnataIntera))
            item->scene()->update(item->mapRectToScene(ManiglieDipinte::area(item)));
        return;
    }
    ensureHandles();
}

void CTipiElementi::remakeHandles()
{
    const QGraphicsItem* item = graphicsItem();
    if (item && ElementKinds::hasTrait(item, ElementKinds::GripsOnDemand)) {
        // Drawn while it is selected: the items it has follow.
        if (ManiglieDipinte::delTipo(item))
            ManiglieDipinte::aggiorna(this);
        // For kinds with grips on demand, an unselected element gets none, and one that draws its
        // grips has had its items brought up to date just above. Other kinds go on to make them.
        if (!item->isSelected() || ManiglieDipinte::delTipo(item))
            return;
    }
    addHandles();
    ridisegnaManiglie(graphicsItem());
}

bool CTipiElementi::hasHandles() const
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return false;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<RectHandle*>(child))
            return true;
    }
    return false;
}

bool CTipiElementi::handlesInUse() const
{
    const QList<QGraphicsItem*> handles = childHandles();
    for (QGraphicsItem* handle : handles) {
        // The static casts hold because childHandles admits only items that passed the cast to
        // RectHandle.
        auto* grip = static_cast<RectHandle*>(static_cast<QGraphicsRectItem*>(handle));
        // A grip counts as in use when it is selected, under the pointer, free to move or holding
        // the mouse; one such grip is enough.
        if (handle->isSelected() || grip->hover() || grip->canMove()
            || (handle->scene() && handle->scene()->mouseGrabberItem() == handle))
            return true;
    }
    return false;
}

QDataStream& operator<<(QDataStream& out, CTipiElementi& element)
{
    element.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipiElementi& element)
{
    element.deserialize(in);
    return in;
}

// Copies through the saved form: source writes its record to memory and this element reads it
// back. Nothing here compares the two kinds, so this element's deserialize must expect the layout
// that source writes.
void CTipiElementi::copiaDaRecord(CTipiElementi& source)
{
    QByteArray bytes;
    {
        // The writer is confined to its block, so it is finished with the bytes before they are
        // read. Both streams need the same format setting, or Qt types could be encoded one way
        // and decoded another.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        source.serialize(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    deserialize(in);
}
