/*
 * Draws a raster picture on a floor sheet, stores and reads its record, and handles its selection,
 * dragging and transforms. The item's transform is the authority for turn and scales: the members
 * holding them are worked out again from it after a read or copy and at the start of a mirror or a
 * combined turn and move. Those two operations then hand the new placement to piazza, which
 * rebuilds the transform about the image's centre, while deforma extends the present one. The
 * frame is kept in image pixels, and grips and labels are placed from it, so it has to be set
 * before they are made.
 */
#include "elements/ctipopixmaprec.h"

#include "core/streamio.h"
#include "core/utility.h"
#include "elements/elementkinds.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QGraphicsScene>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/figlielemento.h"
#include "elements/formacomune.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

QGraphicsItem* CTipoPixmapRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* picture = new CTipoPixmapRec(parent);
    picture->setMyDocument(window);
    picture->deserialize(in);
    if (!FormaComune::concludiLettura(in, picture, parent))
        return nullptr;
    // Grips and labels come after the read, since they are placed on the frame that deserialize
    // sets and the label texts use the document given above.
    picture->addHandles();
    picture->addLabels();
    return picture;
}

void CTipoPixmapRec::initDefaults()
{
    setTransformationMode(Qt::SmoothTransformation);
    setToolTip(tr("Immagine"));
}

CTipoPixmapRec::CTipoPixmapRec(QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent)
    , CTipiElementi(nullptr)
{
    initDefaults();
    setEnabled(true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsFocusable, false);
    setPosNoSignal(QPointF(0, 0));
}

CTipoPixmapRec::CTipoPixmapRec(const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(pixmap, parent)
    , CTipiElementi(nullptr)
{
    initDefaults();
    // One unit of the frame is one image pixel; the size on the sheet comes from the transform
    // alone.
    m_boundingRect = QRectF(0, 0, pixmap.width(), pixmap.height());
    m_boundinginit = m_boundingRect;
    setPosNoSignal(QPointF(0, 0));
}

CTipoPixmapRec::CTipoPixmapRec(CTipoPixmapRec* source, QGraphicsItem* parent, Documento* window)
    : QGraphicsPixmapItem(parent)
    , CTipiElementi(nullptr)
{
    initDefaults();
    setMyDocument(window);
    setFlags(source->flags());
    // The flags copied above may include geometry notices. They stay off while position and
    // transform are copied, so itemChange is not told of a move that nobody made.
    setFlag(ItemSendsGeometryChanges, false);
    setOffset(source->offset());
    setPixmap(source->pixmap());
    setPosNoSignal(source->pos());
    setTransform(source->transform());
    setOpacity(source->opacity());
    setEnabled(true);
    setFlag(ItemSendsGeometryChanges, true);
    derivaDaTrasformazione();
    copiaParteComune(*source);
    // The same image: its bytes need no second encoding.
    m_immagineCodificata = source->m_immagineCodificata;
    // A pixmap copied from another keeps its cache key, so this key still matches at the copy's
    // first write.
    m_chiaveCodifica = source->m_chiaveCodifica;
    m_formaCodifica = source->m_formaCodifica;
}

void CTipoPixmapRec::derivaDaTrasformazione()
{
    // The record keeps the transform alone; the turn and the scales that
    // place the picture anew are read back from it.
    const QTransform m = transform();
    m_rotationAngle = angoloDi(m);
    m_scaleX = scalaXDi(m);
    // The lengths carry no sign, so a negative determinant puts the mirror on y. A transform
    // scaling by (-2, 3) is read as angle 180, scales 2 and -3, which builds the same matrix.
    m_scaleY = scalaYDi(m) * (m.determinant() < 0 ? -1 : 1);
}

CTipoPixmapRec::~CTipoPixmapRec()
{
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor Immagine con scene!";
        return;
    }
    liberaElementiFigli(this);
}

void CTipoPixmapRec::setBoundingRect(const QRectF& r)
{
    // Has to come before the change: the scene still needs the old rectangle to clear and re-index
    // the item.
    prepareGeometryChange();
    m_boundingRect = r;
}

void CTipoPixmapRec::setScales(qreal sx, qreal sy)
{
    m_scaleX = sx;
    m_scaleY = sy;
}

// An unselectable picture has an empty shape, so clicks pass through to what lies under it.
// Otherwise the whole frame answers, transparent pixels included.
QPainterPath CTipoPixmapRec::shape() const
{
    QPainterPath path;
    if (flags() & ItemIsSelectable)
        path.addRect(m_boundingRect);
    return path;
}

void CTipoPixmapRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (isSelected()) {
        QPen pen(Qt::darkRed);
        // A cosmetic pen keeps its width on the screen whatever the picture's scale, which may be
        // far from 1.
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
    QGraphicsPixmapItem::paint(painter, option, widget);
    if (visibileSoloInStampa()) {
        QPen pen(coloreNonInStampa, 2, Qt::DashLine);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Full opacity again, so that the dashed frame stays visible on a faint picture.
        painter->setOpacity(1);
        painter->drawRect(boundingRect());
    }
    Documento* w = myDocument();
    if (w && w->m_mostraPos) {
        painter->setPen(QPen(Qt::magenta));
        // A circle 30 units across around the item's own origin, not around the centre of the
        // frame.
        painter->drawEllipse(QRect(QPoint(-15, -15), QPoint(14, 14)));
    }
}

// --- record and copies ---

void CTipoPixmapRec::serialize(QDataStream& out)
{
    // The order of the fields is the format: deserialize takes them back in this same sequence, so
    // a new field needs its own series check there.
    out << offset();
    scriviImmagine(out);
    out << pos() << transform() << double(opacity()) << double(zValue()) << m_penColor;
    // Emptied so that the base class finds no entries left from an earlier call.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    CTipiElementi::serialize(out);
}

void CTipoPixmapRec::scriviImmagine(QDataStream& out)
{
    const QPixmap image = pixmap();
    // Stream version and byte order packed in one number: version 15 gives 30 for big endian and
    // 31 for little endian. The initial -1 matches neither, so the first write encodes.
    const int form = out.version() * 2 + (out.byteOrder() == QDataStream::LittleEndian ? 1 : 0);
    if (m_immagineCodificata.isEmpty() || m_chiaveCodifica != image.cacheKey() || m_formaCodifica != form) {
        QByteArray bytes;
        // The encoder takes over out's version and byte order, because its bytes are later copied
        // into out as they are.
        QDataStream encoder(&bytes, QIODevice::WriteOnly);
        encoder.setVersion(out.version());
        encoder.setByteOrder(out.byteOrder());
        StreamIO::writeImage(encoder, image.toImage());
        if (encoder.status() != QDataStream::Ok) {
            // A failed encoding leaves no cached bytes, so the next write tries again; the error
            // is passed on to out.
            m_immagineCodificata.clear();
            return StreamIO::stopWrite(out, StreamIO::lastWriteError(encoder));
        }
        m_immagineCodificata = bytes;
        m_chiaveCodifica = image.cacheKey();
        m_formaCodifica = form;
    }
    // Written raw, with no length in front, so the record looks as if the image had been streamed
    // straight into out.
    out.writeRawData(m_immagineCodificata.constData(), m_immagineCodificata.size());
}

void CTipoPixmapRec::deserialize(QDataStream& in)
{
    // Everything up to the opacity is read into locals and checked first; a short or invalid
    // record returns before the item is changed.
    QPointF offsetLetto;
    QPixmap image;
    QPointF at;
    QTransform t;
    double opacita = 1;
    in >> offsetLetto;
    if (!StreamIO::readPixmap(in, image))
        return;
    in >> at >> t >> opacita;
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(in,
                                             StreamIO::misuraValida(offsetLetto) && StreamIO::misuraValida(at)
                                                 && StreamIO::misuraValida(t),
                                             ElementKinds::nomeTipoSorgente(type())))
        return;
    setOpacity(opacita);
    // Older series lack later fields. Series 115, for example, has a z but neither pen colour nor
    // common part, so those members keep the values they had.
    const int series = seriesBeingRead();
    double z = 0;
    if (series >= 113)
        in >> z;
    if (series >= 119) {
        in >> m_penColor;
        CTipiElementi::deserialize(in);
    }
    // A floor being read keeps its stacking; a copy, or a picture of a
    // series that did not store it, comes on top.
    if (series >= 113)
        FormaComune::zLetta(this, this, z);
    else
        SetZValueMax();
    setBoundingRect(QRectF(0, 0, image.width(), image.height()));
    m_boundinginit = m_boundingRect;
    setPos(at);
    setPixmap(image);
    setTransform(t);
    // Must follow setTransform, from which it takes the angle and scales.
    derivaDaTrasformazione();
}

void CTipoPixmapRec::copia(QDataStream& out)
{
    // The kind goes in front of the record. readRecord does not expect it, so whoever reads the
    // copy has to take it off first.
    out << qint32(type());
    serialize(out);
}

// Returns false, with nothing copied, when source is null or of another kind.
bool CTipoPixmapRec::clone(CTipiElementi* source)
{
    auto* picture = dynamic_cast<CTipoPixmapRec*>(source);
    if (!picture)
        return false;
    copiaDaRecord(*picture);
    return true;
}

CTipiElementi* CTipoPixmapRec::newclone()
{
    auto* copy = new CTipoPixmapRec(this, parentItem(), myDocument());
    // Flags are set once more because the copy constructor ends with geometry notices switched on,
    // whatever this picture has.
    copy->setFlags(flags());
    copy->setBoundingRect(m_boundingRect);
    copy->m_boundinginit = m_boundinginit;
    copy->addHandles();
    copy->addLabels();
    return copy;
}

// --- geometry ---

QPointF CTipoPixmapRec::getCenter()
{
    return mapToScene(m_boundingRect.center());
}

// All four corners are mapped because a turned frame reaches beyond any two of them: a 100 by 100
// frame turned by 45 degrees at scale 1 needs a box about 141 wide.
QRectF CTipoPixmapRec::getBox()
{
    const QRectF& r = m_boundingRect;
    return QPolygonF({mapToScene(r.topLeft()), mapToScene(r.topRight()), mapToScene(r.bottomRight()),
                      mapToScene(r.bottomLeft())})
        .boundingRect()
        .normalized();
}

void CTipoPixmapRec::selectItem()
{
    // Qt ignores setSelected on an item that is not selectable, so the flag comes first.
    setFlag(ItemIsSelectable, true);
    setSelected(true);
}

qreal CTipoPixmapRec::angoloDi(const QTransform& t)
{
    return std::atan2(t.m12(), t.m11()) * 180 / M_PI;
}

// The length of the mapped x unit, so m11 = 3 and m12 = 4 give 5. It is not negative even for a
// mirrored picture; callers that need the mirror take it from the determinant.
qreal CTipoPixmapRec::scalaXDi(const QTransform& t)
{
    return std::hypot(t.m11(), t.m12());
}

qreal CTipoPixmapRec::scalaYDi(const QTransform& t)
{
    return std::hypot(t.m21(), t.m22());
}

// --- grips ---

QPointF CTipoPixmapRec::corner(int i) const
{
    const QRectF& r = m_boundingRect;
    switch (i) {
    case 0: return r.topLeft();
    case 1: return r.topRight();
    case 2: return r.bottomRight();
    default: return r.bottomLeft();
    }
}

RectHandle* CTipoPixmapRec::cornerHandle(int i) const
{
    return i >= 0 && i < 4 ? m_cornerHandles[i].data() : nullptr;
}

void CTipoPixmapRec::addHandles()
{
    // This method and updateHandles call each other, but both test grip 0, one for present and the
    // other for absent, so the calls end after one step.
    if (m_cornerHandles[0]) {
        updateHandles();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        // Grips are numbered from 1 to 4, while the array and corner() count from 0.
        if (!m_cornerHandles[i])
            m_cornerHandles[i] = new RectHandle(i + 1, corner(i), this);
    }
}

void CTipoPixmapRec::updateHandles()
{
    if (!m_cornerHandles[0]) {
        addHandles();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        RectHandle* grip = m_cornerHandles[i];
        if (!grip)
            continue;
        if (grip->parentItem() != this)
            grip->setParentItem(this);
        grip->setPosNoSignal(corner(i));
    }
}

void CTipoPixmapRec::removeHandles()
{
    for (QPointer<RectHandle>& grip : m_cornerHandles) {
        if (grip) {
            if (grip->scene())
                grip->scene()->removeItem(grip);
            // Deletion waits for the event loop, so a grip whose own event is still being handled
            // stays alive until then. Clearing the pointer lets addHandles make a new one.
            grip->deleteLater();
        }
        grip.clear();
    }
}

// --- transforms ---

void CTipoPixmapRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void CTipoPixmapRec::piazza(QPointF c, qreal angle, qreal sx, qreal sy, bool mirrorOutside)
{
    // The whole transform is built anew about the image's centre.
    const QPointF half = m_boundingRect.center();
    QTransform t;
    // Outside, the picture is scaled, turned and then mirrored along its parent's axes; otherwise
    // the sign sits in the scale and the mirror happens before the turn. The two differ as soon as
    // angle is not a multiple of 90.
    if (mirrorOutside) {
        t.scale(sx < 0 ? -1 : 1, sy < 0 ? -1 : 1);
        t.rotate(angle);
        t.scale(std::fabs(sx), std::fabs(sy));
    } else {
        t.rotate(angle);
        t.scale(sx, sy);
    }
    // The image's centre is first brought to the origin, (100, 50) to (0, 0) for a 200 by 100
    // image, so turn and scale leave it there and the position alone decides where the centre
    // lies.
    setTransform(QTransform::fromTranslate(-half.x(), -half.y()) * t);
    const QPointF local = parentItem() ? parentItem()->mapFromScene(c) : c;
    setPos(local);
    m_boundinginit.moveCenter(local);
    updateHandles();
}

void CTipoPixmapRec::inverti(QPointF o, Ogre::Vector3, bool mirrorX, bool mirrorY)
{
    // Rotation and scales come from the transform itself: they are in no
    // record, so a read or copied picture would lose them otherwise.
    const QTransform m = transform();
    // Taken before piazza replaces transform and position, since the reflected point is worked out
    // from the old centre.
    const QPointF c = getCenter();
    const qreal sx = mirrorX ? -1 : 1;
    const qreal sy = mirrorY ? -1 : 1;
    m_rotationAngle = angoloDi(m);
    const bool mirrored = m.determinant() < 0;
    m_scaleX = scalaXDi(m) * sx;
    m_scaleY = scalaYDi(m) * (mirrored ? -1 : 1) * sy;
    const QPointF p(o.x() + sx * (c.x() - o.x()), o.y() + sy * (c.y() - o.y()));
    // The stored angle is not the turn that the mirrored transform shows: an unmirrored picture at
    // 30 degrees, mirrored in x, keeps 30 here while angoloDi then reads 150. Hence the fresh
    // reading at the start of each such operation.
    piazza(p, m_rotationAngle, m_scaleX, m_scaleY, true);
}

void CTipoPixmapRec::rototrasla(QPointF o, QPointF d, qreal angle, qreal f)
{
    const QTransform m = transform();
    const QPointF c = getCenter();
    m_rotationAngle = angoloDi(m);
    m_scaleX = scalaXDi(m) * f;
    m_scaleY = scalaYDi(m) * (m.determinant() < 0 ? -1 : 1) * f;
    QTransform t;
    t.translate(o.x(), o.y());
    t.scale(f, f);
    t.rotate(angle);
    t.translate(d.x() - o.x(), d.y() - o.y());
    // The centre follows the full mapping, shift by d - o, turn, scale and return by o, while the
    // picture's own turn and scales are given separately. The angle is passed as a sum, so the
    // member is raised only afterwards.
    piazza(t.map(c), m_rotationAngle + angle, m_scaleX, m_scaleY, false);
    m_rotationAngle += angle;
}

void CTipoPixmapRec::deforma(QPointF o, Ogre::Vector3, qreal fx, qreal fy, qreal)
{
    const QTransform m = transform();
    m_scaleX = scalaXDi(m) * fx;
    m_scaleY = scalaYDi(m) * fy;
    const QPointF h = mapToScene(QPointF(0, 0));
    const QPointF target(o.x() + fx * (h.x() - o.x()), o.y() + fy * (h.y() - o.y()));
    // Both points are mapped and subtracted, which cancels the parent's offset and leaves a pure
    // displacement for setPos.
    const QPointF delta =
        parentItem() ? parentItem()->mapFromScene(target) - parentItem()->mapFromScene(h) : target - h;
    setPos(pos() + delta);
    QTransform t = m;
    // This scale acts before the existing turn, so a turned picture grows along its own sides,
    // while its origin moves along the scene's axes.
    t.scale(fx, fy);
    setTransform(t);
    updateHandles();
    updateLabels();
}

void CTipoPixmapRec::stretch(QLineF line, qreal a, qreal b)
{
    // A picture is moved by the stretch, never stretched.
    const QRectF r = mapRectToScene(m_boundingRect);
    // Equal x values mean a vertical line; any other line counts as horizontal at y1. A picture
    // from x 100 to 300 moves by -a for a line at 350 and by b for one at 50; with a line at 200,
    // or exactly on an edge, it stays.
    if (line.x1() == line.x2()) {
        if (line.x1() > r.x() + r.width())
            trasla(-a, 0);
        else if (line.x1() < r.x())
            trasla(b, 0);
    } else {
        if (line.y1() > r.y() + r.height())
            trasla(0, -a);
        else if (line.y1() < r.y())
            trasla(0, b);
    }
}

void CTipoPixmapRec::espandiRiduci(QPointF d)
{
    const qreal w = m_boundinginit.width();
    const qreal h = m_boundinginit.height();
    // An empty frame has no size to grow by a factor.
    if (w <= 0 || h <= 0)
        return;
    // The factors are new size over old, and the closing 1 is a height factor that this class's
    // deforma does not use.
    deforma(m_boundinginit.center(), Ogre::Vector3(0, 0, 0), (w + d.x()) / w, (h + d.y()) / h, 1);
}

// --- selection and mouse ---

QVariant CTipoPixmapRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* w = myDocument();
    if (change == ItemSelectedChange) {
        const bool selecting = value.toBool();
        if (!selecting)
            ShapeGrips::raiseForSelection(this, false, m_zPrimaDellaSelezione);
        ScenaDocumento* s = getScene();
        const QGraphicsItem* parent = parentItem();
        // Only a selection is refused: a deselection always leaves the
        // window's list, which would otherwise keep a picture not selected.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || (parent && parent->type() == UserType + TYPE_OGGETTI)
                || (w && !w->currentStateId(this))))
            return QVariant(false);
        // From here the change is accepted. The raise on selection comes last, so a refused
        // picture never leaves its z, whereas a deselected one gets its old z back at the top.
        if (s) {
            s->grafica()->update(FigliElemento::sceneArea(this));
        }
        if (w) {
            w->aggiornaSubito3D = false;
            w->annotaSelezione(this, selecting, kImmagine);
        }
        if (selecting)
            ShapeGrips::raiseForSelection(this, true, m_zPrimaDellaSelezione);
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_followMoves) {
        m_currentScenePos = scenePos();
        // The notice arrives after the move, so the difference is the latest step alone. The last
        // position is then brought forward, or the next notice would send the same step again to
        // the items moving along.
        if (w)
            w->muoviAssieme(this, m_currentScenePos - m_lastScenePos);
        m_lastScenePos = m_currentScenePos;
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}

void CTipoPixmapRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    m_followMoves = true;
    if (isSelected())
        updateLabels();
    else if (w && !w->currentStateId(this))
        event->setAccepted(false);
    QGraphicsPixmapItem::mousePressEvent(event);
    // The starting point for the drag's steps. Without it the first step would include every move
    // made since the last recorded position.
    m_lastScenePos = scenePos();
    if (w)
        w->posizioniIniziali(this);
}

void CTipoPixmapRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    if (w && !w->currentStateId(this))
        event->setAccepted(false);
    QGraphicsPixmapItem::mouseMoveEvent(event);
}

void CTipoPixmapRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    if (w && w->listaSelezionata.size() >= 2)
        w->restoreMoveLater();
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    ScenaDocumento* s = getScene();
    // Done after the base class has handled the release, which may change the selection: with
    // shift held, the grips take the picture's final state.
    if (s && s->m_shiftPressed) {
        const QList<QGraphicsItem*> children = childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() == RectHandle::Type)
                child->setSelected(isSelected());
        }
    }
    if (s)
        s->setUndoMuoviElementi(false);
}

void CTipoPixmapRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    setCurrentLayer(this);
    if (!w) {
        QGraphicsPixmapItem::mousePressEvent(event);
        return;
    }
    // The flag holds through the tool change, the press and the menu update, and is lowered only
    // at the end; an early return added in between would leave it set.
    w->selezionaTutto = true;
    w->finestra()->scegliStrumentoImmagini();
    w->finestra()->controlloLarghezzaPannello();
    // The double click is passed on as a plain press, so the picture goes through the usual
    // selection by click.
    QGraphicsPixmapItem::mousePressEvent(event);
    w->finestra()->aggiustaMenu(w->m_statoSelezione);
    w->selezionaTutto = false;
}

QDataStream& operator<<(QDataStream& out, CTipoPixmapRec& picture)
{
    picture.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoPixmapRec& picture)
{
    picture.deserialize(in);
    return in;
}

namespace {

// Pictures' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_IMMAGINI, &CTipoPixmapRec::readRecord);

} // namespace
