/*
 * Reads, writes and manages a graphics item that holds other drawing elements, either as a
 * top-level floor or as a container nested in another one. Two record layouts share the same head
 * helpers: the floor record stores only the item's own fields, while the block record also stores
 * its children and recurses into nested containers. Fields carry no tags, so each writer and its
 * reader must keep the same order and widths. Item changes keep the child count, the optional list
 * of new children and the paint effect in step with the item tree. Read failures travel in the
 * stream's status, which decides whether an item is kept.
 */
#include "elements/ctipolucrec.h"

#include <QBrush>
#include <QDebug>
#include <QGraphicsScene>
#include <QPen>
#include <QPixmap>
#include <QScopeGuard>
#include <QTransform>

#include <OgreEntity.h>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/elementkinds.h"
#include "document/vista3d.h"
#include "core/streamio.h"
#include "elements/floorpainteffect.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

constexpr int kTypePiani = CTipoLucRec::Type;
// Item data key of a sheet read from a file: the series of that file.
constexpr int kDataSerieFile = 256;

// A container nested in a block: read with the block record, recursively.
QGraphicsItem* readNestedContainer(QDataStream& in, CTipoLucRec* container)
{
    CTipoLucRec* nested = new CTipoLucRec(container);
    // Set before the read, because deserializeFigliDaDXF hands myDocument() to the reader of each
    // child.
    nested->setMyDocument(container->myDocument());
    if (!nested->deserializeDaDXF(in)) {
        // A container read only in part is dropped whole, with the children it had already gained;
        // the null tells the caller to stop.
        delete nested;
        return nullptr;
    }
    return nested;
}

} // namespace

CTipoLucRec::CTipoLucRec(QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
{
    setOnlyDeleted(false);
}

CTipoLucRec::~CTipoLucRec()
{
    // The children go after this part of the floor: it hears of none of
    // them leaving, so its record of them is dropped first.
    if (auto* effect = qobject_cast<FloorPaintEffect*>(graphicsEffect()))
        effect->setItem(nullptr);
    // While a scene is still set, the children are left to the QGraphicsItem destructor, which
    // deletes them.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor Piano con scene!";
        return;
    }
    liberaElementiFigli(this);
}

QRectF CTipoLucRec::boundingRect() const
{
    return QGraphicsRectItem::boundingRect();
}

void CTipoLucRec::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QVariant CTipoLucRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The effect depends on scene() and parentItem(). Both notifications come after the change, so
    // updatePaintEffect sees the new state.
    if (change == ItemSceneHasChanged || change == ItemParentHasChanged)
        updatePaintEffect();
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        m_numeroFigli += change == ItemChildAddedChange ? 1 : -1;
        FloorPaintEffect::noteFloorChild(this, value.value<QGraphicsItem*>(), change == ItemChildAddedChange);
        // Qt can send the added change while the child is still being constructed, so only its
        // pointer is kept and nothing is called on it here. Removal takes out every occurrence, so
        // no child that has left stays listed.
        if (m_nuoviFigli) {
            auto* child = value.value<QGraphicsItem*>();
            if (change == ItemChildAddedChange)
                m_nuoviFigli->append(child);
            else
                m_nuoviFigli->removeAll(child);
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoLucRec::updatePaintEffect()
{
    const Documento* window = myDocument();
    // A sheet without a document cannot be the overlay, so it gets the effect as soon as it is a
    // top-level item of a scene.
    const bool wanted = scene() && !parentItem() && !(window && window->overlayLayer == this);
    // Scene and parent changes can come one after the other with the same outcome; an effect
    // already in place is then kept instead of being rebuilt.
    if (wanted == (graphicsEffect() != nullptr))
        return;
    if (wanted) {
        auto* effect = new FloorPaintEffect;
        effect->setItem(this);
        setGraphicsEffect(effect);
    } else {
        // QGraphicsItem owns its effect and deletes it when null is set.
        setGraphicsEffect(nullptr);
    }
}

void CTipoLucRec::setVisibile(bool b)
{
    // The two can differ: Qt also hides an item along with its parent, while m_visibile keeps the
    // container's own setting, which both records store.
    m_visibile = b;
    setVisible(b);
}

// --- Records ----------------------------------------------------------------

// A floor of a document or a floor file, with the floor record; its
// children are the caller's.
QGraphicsItem* CTipoLucRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    CTipoLucRec* sheet = new CTipoLucRec(parent);
    sheet->setData(kDataSerieFile, window ? window->fileVersion() : serieDocumento);
    sheet->setMyDocument(window);
    // A floor is read as one that takes no input, as all but the active one
    // end up: its elements are made that way, and the floors' update after
    // the read finds nothing to change on them.
    if (!parent && window && !window->gPOG.selezionasuTuttiPiani)
        sheet->setEnabled(false);
    sheet->deserialize(in);
    // deserialize returns nothing, so the stream status is the only sign of a failed read.
    if (in.status() != QDataStream::Ok) {
        delete sheet;
        return nullptr;
    }
    // Added only after a complete read, so a damaged floor never enters the scene. A sheet with a
    // parent needs no call, since it belongs to its parent's scene.
    if (!parent && window && window->scene())
        window->scenaGrafica()->addItem(sheet);
    return sheet;
}

void CTipoLucRec::writeHeadStart(QDataStream& out)
{
    // The casts fix the stored widths whatever the size of qreal and int; readHeadStart must read
    // the same types in the same order.
    out << rect() << pos() << pen();
    StreamIO::writeImage(out, brush().texture().toImage());
    out << brush().color() << transform()
        << double(m_rotazione) << qint32(m_ixSfondo) << m_attenuato;
}

void CTipoLucRec::writeHeadEnd(QDataStream& out)
{
    // m_riservato is only carried along, so that a record read and written again keeps the value
    // of that field.
    out << double(m_quota) << qint32(m_master) << m_nome << m_visibile << m_deletedLuc << m_lcVis3D
        << double(zValue()) << m_riservato;
}

void CTipoLucRec::readHeadStart(QDataStream& in)
{
    // The values go into locals first, so a failure at the pen, texture or colour returns before
    // any setter has touched the item. The callers notice it through the stream status.
    QRectF r;
    QPointF p;
    QPen pn;
    QPixmap texture;
    QColor colour;
    QTransform t;
    double rotation = 0;
    qint32 sfondo = 0;
    in >> r >> p;
    if (!StreamIO::readPen(in, pn))
        return;
    if (!StreamIO::readPixmap(in, texture) || !StreamIO::readColor(in, colour))
        return;
    in >> t >> rotation >> sfondo >> m_attenuato;
    setRect(r);
    setPos(p);
    setPen(pn);
    QBrush b;
    // setTexture also chooses the style: a texture pattern for a real pixmap, no brush for a null
    // one. setColor leaves that style alone, so a sheet without a texture gets its colour back but
    // no fill.
    b.setTexture(texture);
    b.setColor(colour);
    setBrush(b);
    setTransform(t);
    m_rotazione = rotation;
    m_ixSfondo = sfondo;
}

void CTipoLucRec::readHeadEnd(QDataStream& in)
{
    // QDataStream reads according to the variable's type, so these locals mirror the casts in
    // writeHeadEnd before the values go into the members.
    double quota = 0;
    qint32 master = 0;
    double z = 0;
    in >> quota >> master >> m_nome >> m_visibile >> m_deletedLuc >> m_lcVis3D >> z >> m_riservato;
    m_quota = quota;
    m_master = master;
    setZValue(z);
}

void CTipoLucRec::serialize(QDataStream& out)
{
    writeHeadStart(out);
    // Field 10 is where the two records differ: m_lcVis here, the item's visibility in
    // serializeDaDXF.
    out << m_lcVis;
    writeHeadEnd(out);
    out << double(m_quotaSezioneCloud) << m_vediSezioneCloud;

    // The base class writes these lists with its own part, so entries left from an earlier save or
    // read must go first.
    listaReal.clear();
    listaInt.clear();
    listaString.clear();
    listaBool.clear();
    // The flags are known by position alone: deserialize takes index 0 for m_sfondoVis and index 1
    // for m_vediSezioneCloud3D. Changing the order would swap them in existing files.
    listaBool << m_sfondoVis << m_vediSezioneCloud3D;
    CTipiElementi::serialize(out);
}

void CTipoLucRec::deserialize(QDataStream& in)
{
    readHeadStart(in);
    in >> m_lcVis;
    readHeadEnd(in);

    // Records up to series 118 end with the head. Reading on in one of them would take the bytes
    // of whatever follows, so the remaining members keep their initial values, such as 150 for
    // m_quotaSezioneCloud.
    if (seriesBeingRead() > 118) {
        double quotaCloud = 150;
        in >> quotaCloud >> m_vediSezioneCloud;
        m_quotaSezioneCloud = quotaCloud;
        CTipiElementi::deserialize(in);
        if (!listaBool.isEmpty())
            m_sfondoVis = listaBool.at(0);
        // A list with a single flag has no separate 3D setting, so the 3D view then follows
        // m_vediSezioneCloud.
        m_vediSezioneCloud3D = listaBool.size() >= 2 ? listaBool.at(1) : m_vediSezioneCloud;
    }
    // readHeadEnd fills only m_visibile; the item's real visibility is brought into line here.
    setVisible(m_visibile);
}

void CTipoLucRec::serializeDaDXF(QDataStream& out)
{
    writeHeadStart(out);
    out << isVisible();
    writeHeadEnd(out);
    serializeFigliDaDXF(out);
}

void CTipoLucRec::serializeFigliDaDXF(QDataStream& out)
{
    const QList<CTipiElementi*> children = listItem();
    // The count comes from the same filtered list as the loop, so it matches the records that
    // follow even when the container has deleted children.
    out << qint32(children.size());
    for (CTipiElementi* child : children) {
        const int typeWord = child->type();
        out << qint32(typeWord);
        // A nested container needs the block record, which readNestedContainer expects; the floor
        // record would leave out its children.
        CTipoLucRec* nested = typeWord == kTypePiani ? dynamic_cast<CTipoLucRec*>(child) : nullptr;
        if (nested)
            nested->serializeDaDXF(out);
        else
            child->serialize(out);
    }
}

bool CTipoLucRec::deserializeDaDXF(QDataStream& in)
{
    if (in.status() != QDataStream::Ok)
        return false;

    readHeadStart(in);
    bool visible = true;
    in >> visible;
    m_lcVis = visible;
    setVisible(visible);
    readHeadEnd(in);
    // m_visibile is read after field 10 and has the last word on the item's visibility.
    setVisible(m_visibile);
    return deserializeFigliDaDXF(in);
}

bool CTipoLucRec::deserializeFigliDaDXF(QDataStream& in)
{
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, 8) || !StreamIO::enterNesting(in))
        return false;
    // Set up only once enterNesting has succeeded, so each successful entry is matched by one
    // leave on whichever path the function returns.
    const auto leave = qScopeGuard([&in] { StreamIO::leaveNesting(in); });
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        qint32 typeWord = 0;
        in >> typeWord;
        // Checked before the type word is used, since a failed read leaves no meaningful value in
        // it.
        if (in.status() != QDataStream::Ok)
            break;
        QGraphicsItem* child = nullptr;
        if (typeWord == kTypePiani) {
            child = readNestedContainer(in, this);
        } else {
            if (!ElementKinds::canRead(typeWord))
                return failBlock(in, typeWord);
            child = ElementKinds::read(typeWord, in, this, myDocument());
        }
        // Readers attach the child to this container themselves, so success needs no further step.
        // A null with the stream still Ok is turned into a stream error, because callers further
        // out may look only at the status.
        if (!child) {
            // The child's own reader has reported its failure.
            if (in.status() == QDataStream::Ok)
                in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    // The loop also ends when the stream fails, so the status tells a full read from a broken one.
    // A count of zero is a valid, empty container.
    return in.status() == QDataStream::Ok;
}

bool CTipoLucRec::failBlock(QDataStream& in, int typeWord)
{
    // The rest of the record cannot be found without knowing this child's
    // length: reading on would take its bytes for the next elements. The
    // reason goes with the read, whose caller tells the user.
    StreamIO::stopRead(in, tr("Il blocco contiene un elemento di tipo %1 che questa versione non sa "
                              "leggere: la lettura del blocco è stata interrotta.")
                               .arg(qint64(typeWord) - QGraphicsItem::UserType));
    return false;
}

void CTipoLucRec::reparentChild(QGraphicsItem* child, QGraphicsItem* container)
{
    // Saved before anything is switched off; the setFlags at the end brings back the geometry
    // notifications with the rest.
    QGraphicsItem::GraphicsItemFlags flags = child->flags();
    // Made under its container already, as a reader makes it: nothing
    // moves, and the flag turned off and on again would only tell the floor.
    const bool moves = child->parentItem() != container;
    if (moves) {
        child->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        child->setParentItem(container);
    } else {
        FloorPaintEffect::noteChildChanged(child);
    }
    // On a floor that takes no input the element takes none either, as
    // acceptMouseLayer would leave it.
    if (container && !container->isEnabled() && !container->parentItem() && container->type() == kTypePiani) {
        // Cleared in the saved copy, so the final setFlags applies it. Only a disabled top-level
        // floor counts here; a container nested in another one does not trigger this.
        flags &= ~(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        child->setAcceptedMouseButtons(Qt::NoButton);
    }
    child->setFlags(flags);
}

// --- Children ---------------------------------------------------------------

CTipiElementi* CTipoLucRec::elementoElencato(QGraphicsItem* child)
{
    if (!ElementKinds::holds(child, ElementKinds::InBlock))
        return nullptr;
    CTipiElementi* element = dynamic_cast<CTipiElementi*>(child);
    if (!element)
        return nullptr;
    // Sheets and blocks go by the mark their record carries.
    const CTipoLucRec* sheet = dynamic_cast<const CTipoLucRec*>(element);
    return (sheet ? !sheet->deletedLuc() : !element->deleted()) ? element : nullptr;
}

QList<CTipiElementi*> CTipoLucRec::listItem()
{
    QList<CTipiElementi*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (CTipiElementi* element = elementoElencato(child))
            out.append(element);
    }
    return out;
}

// Tests only deleted(), not the kind or the container's own mark, so the result can differ from
// the size of listItem().
int CTipoLucRec::NumOfElements() const
{
    int n = 0;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        const CTipiElementi* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted())
            ++n;
    }
    return n;
}

// Walks up the parents, adding the level of each object on the way. For an element in an object at
// 20, held by another at 80, on a floor at 300, the result is 400 with floor and 100 without.
double CTipoLucRec::quotaContenitori(QGraphicsItem* parent, bool floor)
{
    double q = 0;
    for (QGraphicsItem* item = parent; item; item = item->parentItem()) {
        if (item->type() == QGraphicsItem::UserType + TYPE_OGGETTI) {
            if (CTipiElementi* object = CTipiElementi::di(item))
                q += object->quotaElemento();
        } else if (auto* sheet = qgraphicsitem_cast<CTipoLucRec*>(item)) {
            if (floor)
                q += sheet->getQuotaLuc();
            // The walk ends at the first container whether or not its level was added, so nothing
            // above a nested container counts.
            break;
        }
    }
    return q;
}

// Counts direct children by type alone, so objects marked as deleted are included and those inside
// nested containers are not.
int CTipoLucRec::totObj() const
{
    int n = 0;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == QGraphicsItem::UserType + TYPE_OGGETTI)
            ++n;
    }
    return n;
}

QList<QGraphicsItem*> CTipoLucRec::visibileChildItems()
{
    const bool wasVisibile = m_visibile;
    const bool wasVisible = isVisible();
    // Qt reports every child of a hidden item as invisible, so the sheet is shown during the pass
    // and put back afterwards. Children hidden on their own account still stay out of the list.
    m_visibile = true;
    setVisible(true);

    QList<QGraphicsItem*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->isVisible())
            out.append(child);
    }

    m_visibile = wasVisibile;
    setVisible(wasVisible);
    return out;
}

QRectF CTipoLucRec::getBoundingRect()
{
    QRectF box;
    bool any = false;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        CTipiElementi* element = dynamic_cast<CTipiElementi*>(child);
        if (!element || element->deleted())
            continue;
        QRectF r = element->getBox();
        // A straight horizontal or vertical element still counts.
        if (qAbs(r.width()) < 0.01)
            r.setWidth(0.01);
        if (qAbs(r.height()) < 0.01)
            r.setHeight(0.01);
        box = any ? box.united(r) : r;
        any = true;
    }
    // An empty container, or one with only deleted elements, gives a null rectangle at the origin;
    // callers cannot take that for a real position.
    return any ? box : QRectF(0, 0, 0, 0);
}

void CTipoLucRec::acceptMouseLayer(bool on)
{
    setItemAcceptMouse(childItems(), on);
}

void CTipoLucRec::setItemAcceptMouse(QList<QGraphicsItem*> items, bool on)
{
    const Qt::MouseButtons buttons = on ? Qt::AllButtons : Qt::NoButton;
    for (QGraphicsItem* item : items) {
        CTipiElementi* element = item->type() >= QGraphicsItem::UserType ? CTipiElementi::di(item) : nullptr;
        // A locked element, and what hangs from it, stays where it is.
        bool locked = element && element->bloccato();
        // Climbs from the item towards this sheet and stops at the first locked owner, so a part
        // deep inside a locked object is held too. The sheet itself is not asked.
        for (QGraphicsItem* up = item->parentItem(); !locked && up && up != this; up = up->parentItem()) {
            const CTipiElementi* owner = CTipiElementi::di(up);
            locked = owner && owner->bloccato();
        }
        // Only what changes is set: every setter is an item change, and a
        // floor holds a great many items.
        QGraphicsItem::GraphicsItemFlags flags = item->flags();
        flags.setFlag(QGraphicsItem::ItemIsSelectable, on);
        // A lock takes away moving only; a locked element can still be selected.
        flags.setFlag(QGraphicsItem::ItemIsMovable, on && !locked);
        if (flags != item->flags()) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, on);
            item->setFlag(QGraphicsItem::ItemIsMovable, on && !locked);
        }
        if (item->acceptedMouseButtons() != buttons)
            item->setAcceptedMouseButtons(buttons);
        // The recursion goes down only through elements that are not deleted; children of plain Qt
        // items and of deleted elements keep their state.
        if (element && !element->deleted() && !item->childItems().isEmpty())
            setItemAcceptMouse(item->childItems(), on);
    }
}

bool CTipoLucRec::pianoVisibileSu3D() const
{
    Documento* window = myDocument();
    // This document setting overrides the floor's own 3D flag: only the current floor then counts
    // as visible. Without a document the flag decides.
    if (window && window->gPOF.visSoloPnAtt3D)
        return window->currentLayer() == this;
    return m_lcVis3D;
}

void CTipoLucRec::printList() const
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        qCDebug(lcTraccia) << child->type();
        if (child->type() == kTypePiani) {
            if (const CTipoLucRec* nested = dynamic_cast<const CTipoLucRec*>(child))
                nested->printList();
        }
    }
}

// --- Overrides of the element base -------------------------------------------

void CTipoLucRec::setDeleted(bool d)
{
    // Both marks must move together: the record and elementoElencato use m_deletedLuc, while the
    // base class keeps its own.
    m_deletedLuc = d;
    setOnlyDeleted(d);
}

void CTipoLucRec::removeFrom3D()
{
    Documento* window = myDocument();
    if (!window || !window->gPOG.elaborazioneInterattiva3D || !vista3D()->presente())
        return;
    // Children go first, through the virtual call, so a nested container clears its own children
    // in the same way.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(child))
            element->removeFrom3D();
    }
    if (dynamic_cast<Ogre::Entity*>(get3DOgreModel())) {
        vista3D()->removeEntity(this);
        // Clearing the pointer after the removal keeps a later call from removing the same entity
        // again.
        setOgre3DModel(nullptr);
    }
}

void CTipoLucRec::copia(QDataStream& out)
{
    // The type word comes first so that whoever reads the copy can pick the right reader before
    // the record starts.
    out << qint32(type());
    serialize(out);
}

CTipiElementi* CTipoLucRec::newclone()
{
    // The copy shares the parent, document and flags only. Name, levels, visibility settings and
    // children are not taken over and start from the constructor's values.
    CTipoLucRec* copy = new CTipoLucRec(parentItem());
    copy->setMyDocument(myDocument());
    copy->setFlags(flags());
    return copy;
}

namespace {

// Floors' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_PIANI, &CTipoLucRec::readRecord);

} // namespace
