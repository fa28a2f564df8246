/*
 * Keeps a drawing's placement, child layers and 3D state together and carries them through one
 * binary record. File reading, copying and cloning share serialize and deserialize, so the field
 * order of the two must match. A plain move changes the position alone, while mirroring, turning
 * and scaling borrow a temporary object wrapped around the drawing. The 3D side walks the child
 * tree and drops old models before new ones are shown. Selection goes through itemChange, which
 * may refuse it.
 */
#include "elements/dxfgraphicsitem.h"

#include <algorithm>
#include <iterator>

#include <QBuffer>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "core/streamio.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

constexpr qint32 kRecordMark = 123;
constexpr int kSerieOpacita = 112;
// Item data key of a drawing read from a file: the series of that file.
constexpr int kDataSerieFile = 256;

// Every element below item that holds a 3D model gives it up.
void togliDal3D(QGraphicsItem* item, Vista3D* view)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        // A child that is no element is skipped together with whatever lies beneath it, because
        // the recursion comes after this test.
        if (!element)
            continue;
        if (element->get3DOgreModel()) {
            // The view is told while the element still has its model; clearing the pointer
            // afterwards makes a second pass skip this element.
            view->removeEntity(element);
            element->setOgre3DModel(nullptr);
        }
        togliDal3D(child, view);
    }
}

} // namespace

DXFGraphicsItem::DXFGraphicsItem(QGraphicsItem* parent)
    : CTipoLucRec(parent)
{
    // Qt does not call paint() on an item with this flag set, so it has to be off for the
    // selection rectangle to show.
    setFlag(ItemHasNoContents, false);
    setOpacity(1);
}

DXFGraphicsItem::~DXFGraphicsItem()
{
    if (scene())
        qCDebug(lcTraccia) << "Dtor dxf con scene!";
}

QGraphicsItem* DXFGraphicsItem::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* drawing = new DXFGraphicsItem(parent);
    // Set before the record is read. With no window there is no file version to ask for, so
    // serieDocumento is used.
    drawing->setData(kDataSerieFile, window ? window->fileVersion() : serieDocumento);
    drawing->setMyDocument(window);
    drawing->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        // Losing its parent leaves an item in the scene at top level, so it must also be taken out
        // of the scene before it is deleted. The caller gets null, and the stream keeps its failed
        // status.
        drawing->setParentItem(nullptr);
        if (drawing->scene())
            drawing->scene()->removeItem(drawing);
        delete drawing;
        return nullptr;
    }
    // Grips and labels wait until the record has been read, when the rectangle they depend on is
    // known.
    drawing->addHandles();
    drawing->addLabels();
    return drawing;
}

void DXFGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The layers and their elements draw themselves.
    if (!isSelected())
        return;
    QPen pen(Qt::darkRed);
    // A cosmetic pen keeps its width on screen at any zoom or scale of the drawing.
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(QColor(0, 200, 0, 15));
    painter->drawRect(rect());
}

// --- record and copies ---

void DXFGraphicsItem::serialize(QDataStream& out)
{
    // This order is the format: deserialize takes the same fields in the same sequence, so a field
    // added or moved here must change there too.
    out << kRecordMark << double(m_rotationAngle) << double(m_scaleX) << double(m_scaleY) << m_boundinginit
        << m_frameRect << rect() << m_initCenter << m_initTrans << pos() << transform();
    for (double v : m_valoriRiservati)
        out << v;
    out << m_flagRiservato << double(opacity());
    serializeFigliDaDXF(out);
    out << double(zValue()) << m_testoRiservato;
    // The lists are emptied first so that leftovers from earlier use stay out of the base record.
    // m_visible3D is then the sole bool, at index 0, where deserialize looks for it.
    listaReal.clear();
    listaInt.clear();
    listaString.clear();
    listaBool.clear();
    listaBool << m_visible3D;
    CTipiElementi::serialize(out);
}

void DXFGraphicsItem::deserialize(QDataStream& in)
{
    // Everything up to the opacity goes into locals and reaches the members only after the status
    // and the measures have passed. A record refused at that stage leaves the drawing's own values
    // as they were.
    qint32 mark = 0;
    double rotation = 0;
    double sx = 1;
    double sy = 1;
    QRectF binit;
    QRectF frame;
    QRectF r;
    QPointF centre;
    QTransform initT;
    QPointF position;
    QTransform t;
    double reserved[4] = {0, 0, 0, 0};
    bool flag = true;
    in >> mark >> rotation >> sx >> sy >> binit >> frame >> r >> centre >> initT >> position >> t;
    for (double& v : reserved)
        in >> v;
    in >> flag;
    double o = 1;
    // Records before series 112 have no opacity: with 111, o stays 1 and nothing is read. Reading
    // it anyway would eat into the child records that follow.
    if (seriesBeingRead() >= kSerieOpacita)
        in >> o;
    if (in.status() != QDataStream::Ok)
        return;
    // The drawing places, turns and scales everything it holds.
    if (!StreamIO::verificaMisureElemento(
            in,
            StreamIO::misureValide({rotation, sx, sy, reserved[0], reserved[1], reserved[2], reserved[3], o})
                && StreamIO::misuraValida(binit) && StreamIO::misuraValida(frame) && StreamIO::misuraValida(r)
                && StreamIO::misuraValida(centre) && StreamIO::misuraValida(initT)
                && StreamIO::misuraValida(position) && StreamIO::misuraValida(t),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    m_rotationAngle = rotation;
    m_scaleX = sx;
    m_scaleY = sy;
    m_boundinginit = binit;
    m_frameRect = frame;
    m_initCenter = centre;
    m_initTrans = initT;
    std::copy(std::begin(reserved), std::end(reserved), std::begin(m_valoriRiservati));
    m_flagRiservato = flag;
    setRect(r);
    setPos(position);
    // False replaces the present transform instead of combining with it, so reading into a drawing
    // already turned does not turn it twice.
    setTransform(t, false);
    setOpacity(o);

    if (!deserializeFigliDaDXF(in))
        return;
    double z = 0;
    in >> z >> m_testoRiservato;
    if (in.status() != QDataStream::Ok)
        return;
    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);
    CTipiElementi::deserialize(in);
    // With an empty list, m_visible3D keeps the value it had.
    if (!listaBool.isEmpty())
        m_visible3D = listaBool.at(0);
}

QDataStream& operator<<(QDataStream& out, DXFGraphicsItem& drawing)
{
    drawing.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, DXFGraphicsItem& drawing)
{
    drawing.deserialize(in);
    return in;
}

void DXFGraphicsItem::copia(QDataStream& out)
{
    // type() includes QGraphicsItem::UserType, the form ElementKinds::read expects. The code
    // precedes the record because the record does not name its own kind.
    out << qint32(type());
    serialize(out);
}

bool DXFGraphicsItem::clone(CTipiElementi* source)
{
    // A source of another class is refused before anything here changes.
    auto* other = dynamic_cast<DXFGraphicsItem*>(source);
    if (!other)
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    stream.setVersion(_DataStream_);
    other->serialize(stream);
    // Writing left the position at the end of the buffer, where there is nothing to read.
    buffer.seek(0);
    // The buffer holds a record in the present layout, opacity included, whatever series the
    // document was loaded from.
    if (Documento* w = myDocument())
        w->setFileVersion(serieDocumento);
    // A copy replaces the layers the drawing held; reading would add to them.
    if (other != this) {
        // childItems() returns a list of its own, so detaching children inside the loop does not
        // disturb the iteration.
        const QList<QGraphicsItem*> children = childItems();
        for (QGraphicsItem* child : children) {
            // Grips and labels carry this trait: they belong to this drawing and not to the
            // content being replaced, so they stay.
            if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
                continue;
            if (child->scene())
                child->scene()->removeItem(child);
            child->setParentItem(nullptr);
            // An undo step may still hold it: freed once its events are done.
            if (auto* element = dynamic_cast<CTipiElementi*>(child))
                element->deleteLater();
            else
                delete child;
        }
    }
    deserialize(stream);
    return true;
}

CTipiElementi* DXFGraphicsItem::newclone()
{
    return dxfNewclone();
}

DXFGraphicsItem* DXFGraphicsItem::dxfNewclone()
{
    auto* copy = new DXFGraphicsItem(parentItem());
    // Must come before clone(), which asks myDocument() for the document whose file version it
    // sets.
    copy->setMyDocument(myDocument());
    copy->clone(this);
    copy->setFlags(flags());
    copy->addHandles();
    copy->addLabels();
    return copy;
}

QRectF DXFGraphicsItem::getBox()
{
    // The result is the upright box around the mapped rectangle: a 10 by 10 drawing turned by 45
    // degrees gives a box about 14.1 wide.
    return mapRectToScene(rect());
}

// --- transforms ---

void DXFGraphicsItem::trasla(qreal dx, qreal dy)
{
    // While the flag is off, setPos sends no position change to itemChange. Restoring the saved
    // flags, instead of switching this one on, respects an item that had it off.
    const GraphicsItemFlags before = flags();
    setFlag(ItemSendsGeometryChanges, false);
    setPos(pos() + QPointF(dx, dy));
    setFlags(before);
}

// Runs operazione on an object made around this drawing, then dissolves the object. Nothing is
// done unless there is a document with a scene and the direct parent is a floor.
template <class Operazione>
void DXFGraphicsItem::comeOggetto(Operazione operazione)
{
    Documento* w = myDocument();
    auto* floor = qgraphicsitem_cast<CTipoLucRec*>(parentItem());
    // Inside an object the drawing goes with the object's own transforms.
    if (!w || !w->scene() || !floor)
        return;
    CTipoObjRec* object = CTipoObjRec::createObjFromList(w, {this}, floor, false);
    if (!object)
        return;
    operazione(object);
    // The object's own grips and labels go before it is dissolved, since destroyItemGroup hands a
    // group's remaining children to the group's parent.
    object->removeHandles();
    object->removeAllLabel();
    // The drawing goes back to its floor keeping where the object put it.
    if (QGraphicsScene* s = object->scene()) {
        // Destroying the group also deletes the object; without a scene, both steps have to be
        // done by hand.
        s->destroyItemGroup(object);
    } else {
        object->removeFromGroup(this);
        delete object;
    }
    updateHandles();
    updateLabels();
}

void DXFGraphicsItem::inverti(QPointF o, Ogre::Vector3 v, bool mirrorX, bool mirrorY)
{
    comeOggetto([&](CTipoObjRec* object) { object->inverti(o, v, mirrorX, mirrorY); });
}

void DXFGraphicsItem::rototrasla(QPointF o, QPointF t, qreal angle, qreal f)
{
    comeOggetto([&](CTipoObjRec* object) { object->rototrasla(o, t, angle, f); });
}

void DXFGraphicsItem::deforma(QPointF o, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz)
{
    // The object takes its reference state now, as the drawing stands, and
    // scales about o from it; a height factor means nothing to a drawing.
    m_scaleX *= fx;
    // The factors accumulate: from 1, scaling by 2 and then by 1.5 leaves 3.
    m_scaleY *= fy;
    comeOggetto([&](CTipoObjRec* object) { object->deforma(o, v, fx, fy, 1); });
    Q_UNUSED(fz);
}

// --- 3D ---

void DXFGraphicsItem::removeFrom3D()
{
    // Whenever the 3D view exists: a drawing left there would stay on
    // screen with interactive updating off.
    Vista3D* view = vista3D();
    if (!view->presente())
        return;
    togliDal3D(this, view);
}

void DXFGraphicsItem::update3D()
{
    Vista3D* view = vista3D();
    if (!view->presente())
        return;
    // What it showed goes first, or a rebuild would show it twice.
    togliDal3D(this, view);
    // A drawing switched off ends here with its entities already gone, so the same call serves for
    // showing and for hiding.
    if (m_visible3D)
        view->updateDXF(this);
}

// --- selection and mouse ---

QVariant DXFGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    // Qt sends this before the change and takes the returned value as the new state;
    // ItemSelectedHasChanged comes once the selection is settled, which is when the panel is
    // filled.
    if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        win->aggiornaSubito3D = false;
        // Passing false on refuses the selection: in zoom-window mode, inside an object, or when
        // currentStateId says no. Deselecting skips these tests, so a selected drawing can still
        // be released.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || qgraphicsitem_cast<CTipoObjRec*>(parentItem())
                || !win->currentStateId(this)))
            return CTipoLucRec::itemChange(change, QVariant(false));
        if (QGraphicsScene* sc = scene()) {
            // Children may reach beyond the frame, so both are united, with one unit more on each
            // side for the outline.
            const QRectF area = mapRectToScene(m_frameRect.united(childrenBoundingRect()));
            sc->update(area.adjusted(-1, -1, 1, 1));
        }
        win->annotaSelezione(this, selecting, kDXFDWG);
        ShapeGrips::raiseForSelection(this, selecting, m_zPrimaDellaSelezione);
    } else if (change == ItemSelectedHasChanged) {
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kDWGDXFPanel);
    }
    return CTipoLucRec::itemChange(change, value);
}

void DXFGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    // Only with its own tool active does the drawing take the press; then it is selected and its
    // panel is filled and shown.
    if (w && w->finestra()->tipoElementiAttivo() == TYPE_DXFGRAPHICITEM) {
        setSelected(true);
        Documento::riempiPannello(w, kDWGDXFPanel);
        w->finestra()->setStackedWidget(kDWGDXFPanel);
    } else {
        // The press goes on to the elements beneath.
        event->setAccepted(false);
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void DXFGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    // Dragging is left to Qt only while currentStateId accepts the drawing; without a document the
    // move is ignored.
    if (w && w->currentStateId(this))
        QGraphicsRectItem::mouseMoveEvent(event);
    else
        event->ignore();
}

void DXFGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void DXFGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mouseDoubleClickEvent(event);
}

namespace {

// DWG/DXF blocks' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_DXFGRAPHICITEM, &DXFGraphicsItem::readRecord);

} // namespace
