/*
 * Groups drawing elements into one object that is saved, read back, copied and measured as a unit.
 * Cloning goes through the same binary record as saving, written to memory and read again, so
 * serialize and deserialize must keep the same field order. Children are read by type code through
 * the table of kinds, and a failure travels in the stream's status up to readRecord, which
 * discards the half-read object. Heights are worked out from the children, while absolute levels
 * depend on the item that holds the object.
 */
#include "elements/ctipoobjrec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

#include "document/documento.h"
#include "elements/contenutioggetto.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "elements/labelgraphics.h"
#include "elements/livellicontenitore.h"
#include "elements/recthandle.h"
#include "core/streamio.h"
#include "core/tracce.h"

namespace {

constexpr qint32 kRecordMark = 123;
constexpr int kSerieOpacita = 112;
// A child record is at least its type code and one four-byte field.
constexpr qint64 kMinChildBytes = 8;

// The row of the holder's kind, null for a holder that gives no level.
const LivelliContenitore::Riga* livelloDi(const QGraphicsItem* holder)
{
    // Rows are keyed by the distance of the type code from QGraphicsItem::UserType, not by the
    // code itself.
    return holder ? LivelliContenitore::righe().riga(holder->type() - QGraphicsItem::UserType) : nullptr;
}

// Kinds an object record may hold: those it writes and those older
// records held.
bool isChildKind(int code)
{
    return ElementKinds::holds(code, ElementKinds::InObject)
           || ElementKinds::holds(code, ElementKinds::InOlderObject);
}

} // namespace

// The object hangs under its parent before a single field is read, so a failed read must take it
// out of the scene and delete it, along with the children read so far. The caller gets either a
// fully read object or null.
QGraphicsItem* CTipoObjRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* object = new CTipoObjRec(parent, window);
    object->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        if (object->scene())
            object->scene()->removeItem(object);
        delete object;
        return nullptr;
    }
    return object;
}

CTipoObjRec::CTipoObjRec(QGraphicsItem* parent, Documento* window)
    : CTipiElementi(nullptr)
    , QGraphicsItemGroup(parent)
{
    setMyDocument(window);
    setToolTip(QCoreApplication::translate("CTipiElementi", "Oggetto"));
    // Without this flag Qt does not report position changes to itemChange.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
    setClasseIFC(QStringLiteral("IfcMember"));
    // The first followed move hands on its own step, not the whole place.
    m_lastScenePos = scenePos();
}

// A null source gives an empty object. Otherwise the source's document replaces the window
// argument, and it has to be set before clone, because readChildren hands myDocument() to each
// child it reads.
CTipoObjRec::CTipoObjRec(CTipoObjRec* source, QGraphicsItem* parent, Documento* window)
    : CTipoObjRec(parent, window)
{
    setToolTip(QCoreApplication::translate("CTipiElementi", "oggetto"));
    if (source) {
        setMyDocument(source->myDocument());
        clone(source);
    }
}

CTipoObjRec::~CTipoObjRec()
{
    if (scene())
        qCDebug(lcTraccia) << "Dtor oggetto con scene!";
}

// Qt tests hits against this shape, so a click in the gaps between the children still lands on the
// object.
QPainterPath CTipoObjRec::shape() const
{
    QPainterPath path;
    path.addRect(m_boundingRect);
    return path;
}

// Draws only the frames and the position mark; the children are items of their own and paint
// themselves. Cosmetic pens keep their width on screen at any zoom.
void CTipoObjRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    if (isSelected()) {
        QPen pen(Qt::darkRed);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(QColor(0, 200, 0, 15));
        painter->drawRect(m_boundingRect);
    }
    if (visibileSoloInStampa()) {
        QPen pen(Qt::gray, 2, Qt::DashLine);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        if (parentItem())
            painter->setOpacity(parentItem()->opacity());
        painter->drawRect(m_boundingRect);
    }
    if (myDocument() && myDocument()->m_mostraPos) {
        painter->setPen(QPen(Qt::magenta, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(QPointF(-15, -15), QPointF(14, 14)));
    }
    painter->restore();
}

void CTipoObjRec::setBoundingRect(const QRectF& r)
{
    // Must come before the rectangle changes, as the scene still needs the old bounds to update
    // its index and repaint the area left behind.
    prepareGeometryChange();
    m_boundingRect = r;
}

// serialize takes both its child count and its records from this list, so the two agree. A child
// outside the InObject kinds is neither saved nor counted in the heights.
QList<CTipiElementi*> CTipoObjRec::listItem()
{
    QList<CTipiElementi*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!ElementKinds::holds(child, ElementKinds::InObject))
            continue;
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(child))
            out.append(element);
    }
    return out;
}

// Creates nothing: it returns the existing children that faFacce accepts, a different choice from
// the one listItem makes.
QList<CTipiElementi*> CTipoObjRec::createChild()
{
    QList<CTipiElementi*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!ContenutiOggetto::faFacce(child))
            continue;
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(child))
            out.append(element);
    }
    return out;
}

QRectF CTipoObjRec::calculateBoundingBox() const
{
    QRectF box;
    bool first = true;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!ContenutiOggetto::faCornice(child, true))
            continue;
        const QRectF r = child->mapRectToParent(child->boundingRect());
        box = first ? r : box.united(r);
        first = false;
    }
    return first ? QRectF(0, 0, 0, 0) : mapRectFromParent(box);
}

// Unites the children's boxes along the axes of the reference, then maps the result back to the
// object's coordinates. If the two are turned against each other, that last step can enlarge the
// box.
QRectF CTipoObjRec::calculateBoundingBox(QGraphicsItem* reference) const
{
    if (!reference)
        return calculateBoundingBox();
    QRectF box;
    bool first = true;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!ContenutiOggetto::faCornice(child, false))
            continue;
        const QRectF r = child->mapRectToItem(reference, child->boundingRect());
        box = first ? r : box.united(r);
        first = false;
    }
    return first ? QRectF(0, 0, 0, 0) : mapRectFromItem(reference, box);
}

// With no listed children the starting value comes back unchanged; calcolaAltezza recognises such
// huge values. maxZ mirrors this with the sign reversed.
qreal CTipoObjRec::minZ()
{
    qreal z = _MAX_REAL_;
    const QList<CTipiElementi*> children = listItem();
    for (CTipiElementi* child : children)
        z = qMin(z, child->minZ());
    return z;
}

qreal CTipoObjRec::maxZ()
{
    qreal z = -_MAX_REAL_;
    const QList<CTipiElementi*> children = listItem();
    for (CTipiElementi* child : children)
        z = qMax(z, child->maxZ());
    return z;
}

void CTipoObjRec::calcolaAltezza()
{
    // Only computes: the page's height field is filled by the page itself.
    m_zMin = minZ();
    m_zMax = maxZ();
    // Limits beyond 1e98 mean that no child gave a height, and the result is 0. Children spanning
    // 0 to 250 and 50 to 300 give 300 - 0 = 300.
    m_altezza = (m_zMin > 1e98 || m_zMax < -1e98) ? 0 : m_zMax - m_zMin;
}

// The box is upright in the scene, so a turned object gets a larger one: a 100 by 100 square at 45
// degrees measures about 141 each way.
QRectF CTipoObjRec::getBox()
{
    return mapToScene(m_boundingRect).boundingRect().normalized();
}

// The holder's row in the table does the sum. A holder without a row, or no holder, gives 0 and
// not the object's own level.
qreal CTipoObjRec::getAbsoluteQuote()
{
    QGraphicsItem* parent = parentItem();
    const LivelliContenitore::Riga* row = livelloDi(parent);
    return row ? row->assoluta(parent, m_quotaElemento) : 0;
}

qreal CTipoObjRec::getAbsoluteQuoteNoLayer()
{
    QGraphicsItem* parent = parentItem();
    const LivelliContenitore::Riga* row = livelloDi(parent);
    return row ? row->senzaPiano(parent, m_quotaElemento) : 0;
}

void CTipoObjRec::serialize(QDataStream& out)
{
    out << kRecordMark << m_rotationAngle << m_scaleX << m_scaleY << m_boundinginit << m_boundingRect
        << m_initCenter << m_initTrans << pos() << transform() << double(m_dragOffset.x())
        << double(m_dragOffset.y()) << m_altezza << m_quotaElemento << m_collegati << opacity();
    const QList<CTipiElementi*> children = listItem();
    out << qint32(children.size());
    for (CTipiElementi* child : children) {
        out << qint32(child->type());
        child->serialize(out);
    }
    out << zValue() << m_nomeObj;
    // These lists belong to the base class, which stores them. deserialize finds the flags by
    // position, print at 0 and 3D at 1, so a new flag has to go at the end.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    listaBool.append(invisibileInStamoa());
    listaBool.append(m_visible3D);
    CTipiElementi::serialize(out);
}

void CTipoObjRec::readChildren(QDataStream& in, qint32 count)
{
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 code = 0;
        in >> code;
        if (in.status() != QDataStream::Ok)
            return;
        // Without the kind's record nothing after it can be found.
        if (!isChildKind(code) || !ElementKinds::canRead(code)) {
            ElementKinds::stopUnknownKind(in, code);
            return;
        }
        QGraphicsItem* child = ElementKinds::read(code, in, this, myDocument());
        // A reader may leave the child under another parent; the object has to own it for
        // childItems to find it.
        if (child && child->parentItem() != this)
            CTipoLucRec::reparentChild(child, this);
    }
}

void CTipoObjRec::deserialize(QDataStream& in)
{
    qint32 mark = 0;
    QPointF position;
    QTransform t;
    double dx = 0;
    double dy = 0;
    in >> mark >> m_rotationAngle >> m_scaleX >> m_scaleY >> m_boundinginit >> m_boundingRect >> m_initCenter
        >> m_initTrans >> position >> t >> dx >> dy >> m_altezza >> m_quotaElemento >> m_collegati;
    // Records of an earlier series have no opacity; reading one there would shift every field that
    // follows.
    if (seriesBeingRead() >= kSerieOpacita) {
        double o = 1;
        in >> o;
        setOpacity(o);
    }
    if (in.status() != QDataStream::Ok)
        return;
    // An object scales, turns and moves everything it holds.
    if (!StreamIO::verificaMisureElemento(
            in,
            StreamIO::misureValide({double(m_rotationAngle), double(m_scaleX), double(m_scaleY), dx, dy,
                                    double(m_altezza), double(m_quotaElemento)})
                && StreamIO::misuraValida(m_boundinginit) && StreamIO::misuraValida(m_boundingRect)
                && StreamIO::misuraValida(m_initCenter) && StreamIO::misuraValida(m_initTrans)
                && StreamIO::misuraValida(position) && StreamIO::misuraValida(t)
                && StreamIO::misuraValida(QTransform::fromScale(m_scaleX, m_scaleY)),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    prepareGeometryChange();
    setPosNoSignal(position);
    setTransform(t, false);
    m_dragOffset = QPointF(dx, dy);

    qint32 n = 0;
    in >> n;
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    // Bounds the count by the bytes left before any child is read: 80 bytes allow at most 80 / 8 =
    // 10 children, so 11 is refused, as is a negative count.
    if (n < 0 || (in.device() && n > left / kMinChildBytes)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // An object's children nest like any others in the item tree.
    if (!StreamIO::enterNesting(in))
        return;
    readChildren(in, n);
    // readChildren returns normally even when it fails, so the nesting level entered above is
    // always given back.
    StreamIO::leaveNesting(in);
    double z = 0;
    in >> z >> m_nomeObj;
    if (in.status() != QDataStream::Ok)
        return;
    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);
    CTipiElementi::deserialize(in);
    // The contents read their own flags.
    CTipiElementi::setInvisibileInStampa(!listaBool.isEmpty() && listaBool.at(0));
    // A record with fewer than two flags leaves the current 3D visibility alone.
    if (listaBool.size() >= 2)
        m_visible3D = listaBool.at(1);
    // Replaces the height taken from the record with one measured on the children, so it has to
    // wait until they are read.
    calcolaAltezza();
}

OggettoTassello* CTipoObjRec::nuovoTassello(Documento* window)
{
    return new CTipoObjRec(nullptr, window);
}

void CTipoObjRec::leggiTassello(QDataStream& in)
{
    deserialize(in);
    // A tile's drawing belongs to no floor and is not drawn.
    if (scene())
        scene()->removeItem(this);
}

// The type code goes ahead of the record, the same layout serialize uses for each child.
void CTipoObjRec::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}

// Returns false, changing nothing, for null or another kind of element. The source is written out
// before the old contents go, which matters when the source lies inside this very object.
bool CTipoObjRec::clone(CTipiElementi* source)
{
    CTipoObjRec* other = dynamic_cast<CTipoObjRec*>(source);
    if (!other)
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    other->serialize(stream);
    // A QBuffer has one position for reading and writing, so it must go back to the start.
    buffer.seek(0);
    // A copy replaces what the object held; reading would add to it.
    if (other != this)
        removeContents();
    deserialize(stream);
    buffer.close();
    return true;
}

// Works on a copy of the child list, since detaching a child changes the real one. Adornments stay
// in place.
void CTipoObjRec::removeContents()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
            continue;
        if (child->scene())
            child->scene()->removeItem(child);
        child->setParentItem(nullptr);
        // An undo step may still hold it: freed once its events are done.
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(child))
            element->deleteLater();
        else
            delete child;
    }
}

CTipiElementi* CTipoObjRec::newclone()
{
    auto* copy = new CTipoObjRec(this, parentItem(), myDocument());
    copy->setFlags(flags());
    // Grips come with the selection, as on every large drawing.
    copy->addLabels();
    return copy;
}

// Climbs through nested objects to the outermost one: for a line in A, itself in B, the answer is
// B. The climb stops at the first parent that is not an object, and an item not directly inside
// one gives null.
CTipoObjRec* CTipoObjRec::finddFirsObj(QGraphicsItem* item)
{
    CTipoObjRec* current = item ? qgraphicsitem_cast<CTipoObjRec*>(item->parentItem()) : nullptr;
    while (current && qgraphicsitem_cast<CTipoObjRec*>(current->parentItem()))
        current = qgraphicsitem_cast<CTipoObjRec*>(current->parentItem());
    return current;
}

// Unlike finddFirsObj, this passes over holders of any kind and returns the nearest floor. The
// search starts at the parent, so the item itself is never the answer.
CTipoLucRec* CTipoObjRec::getLayer(QGraphicsItem* item)
{
    for (QGraphicsItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (auto* floor = qgraphicsitem_cast<CTipoLucRec*>(up))
            return floor;
    }
    return nullptr;
}

namespace {

// Library objects' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_OGGETTI, &CTipoObjRec::readRecord);

} // namespace
