/*
 * Draws, stores and moves the small symbols that mark points and line ends. Every symbol is drawn
 * around the item's origin, so its position is the marked point. Under a segment, paint takes pen
 * and direction from the line and turns the symbol along it; elsewhere the marker's own pen is
 * used and nothing is turned. Records pass through readRecord and deserialize, which read as many
 * fields as the series of the file holds. A press starts the following of moves: itemChange then
 * reports each step through seguiSpostamento, so that the document can move other elements along.
 */
#include "elements/mymarkergraphicitem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "core/streamio.h"
#include "document/scenadocumento.h"
#include "elements/elementkinds.h"
#include "core/tracce.h"

namespace {

// Where the arrowheads of a marker point: 0 backwards (first end), 1 forwards
// (last end), 2 both ways (an intermediate point or no owner).
struct ContestoMarker
{
    // The defaults describe a marker with no segment above it; paint replaces them when there is
    // one.
    QPen pen;
    int lato = 2;
    // Half the side of the square, or the radius of the circle, as a share of the symbol's width.
    qreal f = 1;
    // Lengthens the arrowheads that stand on the end of a segment.
    qreal k = 1;
    // Whether a cross is drawn along with the symbol; of the square and the circle only its
    // vertical line is.
    bool croce = true;
    qreal angolo = 0;
};

bool sottoSegmento(const QGraphicsItem* item)
{
    // Only the direct parent counts, not a segment higher up.
    const QGraphicsItem* parent = item->parentItem();
    return parent && qgraphicsitem_cast<const CTipoSegRec*>(parent);
}

} // namespace

QGraphicsItem* MyMarkerGraphicItem::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    MyMarkerGraphicItem* marker = new MyMarkerGraphicItem(parent);
    marker->setMyDocument(window);
    marker->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        // A record that breaks off leaves nothing behind: deleting the marker also takes it off
        // its parent.
        delete marker;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(marker, parent);
    // A dimension's end marks sit under it and are picked with it.
    if (parent && ElementKinds::is(parent, TYPE_DIMENSION)) {
        // After deserialize, which would otherwise put the stored z value back over this one.
        marker->setZValue(-1);
        marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    return marker;
}

MyMarkerGraphicItem::MyMarkerGraphicItem(QGraphicsItem* parent)
    : QGraphicsRectItem(QRectF(-10, -10, 20, 20), parent)
{
}

MyMarkerGraphicItem::MyMarkerGraphicItem(int index, MarkerType kind, QPointF pos, QGraphicsItem* parent)
    : QGraphicsRectItem(QRectF(-10, -10, 20, 20), parent)
{
    setFlag(ItemSendsGeometryChanges, false);
    setPos(pos);
    // Under a segment the symbol takes the segment's terminator size.
    if (parent && qgraphicsitem_cast<CTipoSegRec*>(parent)) {
        if (const CTipoSegRec* seg = dynamic_cast<const CTipoSegRec*>(parent)) {
            // The rectangle stays centred on the origin: a size of 8 gives a box from -4 to 4 both
            // ways.
            const qreal s = seg->terminatoreSize();
            setRect(QRectF(-s / 2, -s / 2, s, s));
        }
    }
    m_index = index;
    m_tipo = kind;
    setAcceptHoverEvents(true);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
}

MyMarkerGraphicItem::~MyMarkerGraphicItem()
{
    if (scene())
        qCDebug(lcTraccia) << "Dtor MyMarker con scene!";
}

QRectF MyMarkerGraphicItem::boundingRect() const
{
    const QRectF r = QGraphicsRectItem::boundingRect();
    // Strokes and arrowheads run past the rectangle, so the box is widened by a share of its
    // height. For arrowheads under a segment the share doubles: a height of 20 gives 8.8 instead
    // of 4.4.
    qreal m = 0.22 * rect().height();
    if ((m_tipo == freccie || m_tipo == frecciepiene) && sottoSegmento(this))
        m = 0.44 * rect().height();
    return r.adjusted(-m, -m, m, m);
}

void MyMarkerGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ContestoMarker c;
    c.pen = pen();
    const QGraphicsItem* parent = parentItem();
    const bool suSegmento = sottoSegmento(this);
    if (suSegmento) {
        // The owner's line decides the pen and which way the symbol faces.
        const QGraphicsLineItem* line = dynamic_cast<const QGraphicsLineItem*>(parent);
        // If the line cannot be reached, the marker's own pen and an angle of 0 stay.
        if (line) {
            c.pen = line->pen();
            c.angolo = line->line().angle();
        }
        // Index 0 is the first end of the line; any other index is treated as the last.
        c.lato = m_index == 0 ? 0 : 1;
        c.f = 0.5;
        // Cancels the 0.707 and the half in the arrowheads below, so that one is exactly as long
        // as the symbol is wide.
        c.k = 2.0 / 0.707;
        c.croce = false;
    }

    // Pairs with the restore at the end: the turn, the hints, the pens and the opacity must not
    // leak into what is painted next.
    painter->save();
    if (suSegmento) {
        Documento* w = myDocument();
        if (w && w->mscalaStampa > 1)
            painter->setRenderHint(QPainter::Antialiasing, true);
        // Puts the x axis along the line, from its first end to its last. The sign turns because
        // QLineF counts angles counter-clockwise and the painter clockwise.
        painter->rotate(-c.angolo);
    }
    painter->setPen(c.pen);
    painter->setBrush(brush());

    const qreal w = rect().width();
    const qreal h = rect().height();
    const qreal k = c.k;
    auto disegnaCroce = [&]() {
        painter->drawLine(QPointF(-w / 2, 0), QPointF(w / 2, 0));
        painter->drawLine(QPointF(0, -h / 2), QPointF(0, h / 2));
    };

    switch (m_tipo) {
    case asterisco:
        disegnaCroce();
        // 0.707 is close to the cosine of 45 degrees, so the diagonals are as long as the arms of
        // the cross: with a width of 20 they end near (7.07, 7.07), 10 from the centre.
        painter->drawLine(QPointF(-0.707 * w / 2, -0.707 * h / 2), QPointF(0.707 * w / 2, 0.707 * h / 2));
        painter->drawLine(QPointF(-0.707 * w / 2, 0.707 * h / 2), QPointF(0.707 * w / 2, -0.707 * h / 2));
        break;
    case triangolo: {
        QPainterPath path;
        path.moveTo(-w / 2, h / 3);
        path.lineTo(0, -h / 2);
        path.lineTo(w / 2, h / 3);
        path.closeSubpath();
        painter->drawPath(path);
        break;
    }
    case quadrato:
    case cerchio: {
        painter->setBrush(QBrush(c.pen.color(), Qt::SolidPattern));
        if (c.croce)
            painter->drawLine(QPointF(0, -h / 2), QPointF(0, h / 2));
        // With a width of 20 the side is 20 on a segment and 40 elsewhere.
        const qreal a = c.f * w;
        const QRectF box(-a, -a, 2 * a, 2 * a);
        if (m_tipo == quadrato)
            painter->drawRect(box);
        else
            painter->drawEllipse(box);
        break;
    }
    case croce: disegnaCroce(); break;
    case puntino: painter->drawPoint(QPointF(0, 0)); break;
    case attacco: {
        QPen red(Qt::red);
        // A cosmetic pen keeps its width on the device at any zoom.
        red.setCosmetic(true);
        painter->setPen(red);
        painter->drawRect(QRectF(-w / 2, -h / 2, w, h));
        painter->drawLine(QPointF(-w / 2, -h / 2), QPointF(w / 2, h / 2));
        painter->drawLine(QPointF(-w / 2, h / 2), QPointF(w / 2, -h / 2));
        break;
    }
    case freccie:
        if (c.croce)
            disegnaCroce();
        // The tip is on the end point and the strokes run back over the line: at the first end
        // towards positive x, at the last towards negative x. With a size of 10 on a segment they
        // end at x 10 and y 4.24 either side.
        if (c.lato == 0) {
            painter->drawLine(QPointF(0, 0), QPointF(k * 0.707 * w / 2, -k * 0.3 * h / 2));
            painter->drawLine(QPointF(0, 0), QPointF(k * 0.707 * w / 2, k * 0.3 * h / 2));
        } else if (c.lato == 1) {
            painter->drawLine(QPointF(0, 0), QPointF(-k * 0.707 * w / 2, -k * 0.3 * h / 2));
            painter->drawLine(QPointF(0, 0), QPointF(-k * 0.707 * w / 2, k * 0.3 * h / 2));
        } else {
            disegnaCroce();
            // With no end to point from, two strokes cross at the centre and read as arrowheads
            // both ways.
            painter->drawLine(QPointF(-0.707 * w / 2, -0.3 * h / 2), QPointF(0.707 * w / 2, 0.3 * h / 2));
            painter->drawLine(QPointF(-0.707 * w / 2, 0.3 * h / 2), QPointF(0.707 * w / 2, -0.3 * h / 2));
        }
        break;
    case frecciepiene: {
        if (c.croce)
            disegnaCroce();
        // The first point is repeated to close each outline. The two-way form crosses itself at
        // the centre and makes two triangles tip to tip.
        QPolygonF poly;
        if (c.lato == 0)
            poly << QPointF(k * 0.707 * w / 2, -k * 0.25 * h / 2) << QPointF(0, 0)
                 << QPointF(k * 0.707 * w / 2, k * 0.25 * h / 2)
                 << QPointF(k * 0.707 * w / 2, -k * 0.25 * h / 2);
        else if (c.lato == 1)
            poly << QPointF(-k * 0.707 * w / 2, -k * 0.25 * h / 2) << QPointF(0, 0)
                 << QPointF(-k * 0.707 * w / 2, k * 0.25 * h / 2)
                 << QPointF(-k * 0.707 * w / 2, -k * 0.25 * h / 2);
        else
            poly << QPointF(-0.707 * w / 2, -0.25 * h / 2) << QPointF(0.707 * w / 2, 0.25 * h / 2)
                 << QPointF(0.707 * w / 2, -0.25 * h / 2) << QPointF(-0.707 * w / 2, 0.25 * h / 2)
                 << QPointF(-0.707 * w / 2, -0.25 * h / 2);
        painter->setBrush(QBrush(c.pen.color(), Qt::SolidPattern));
        painter->drawPolygon(poly, Qt::OddEvenFill);
        break;
    }
    case trattino: {
        if (c.croce)
            disegnaCroce();
        QPen thick = painter->pen();
        // Doubles the width of the pen in use, the line's own under a segment. A width of 0 stays
        // 0, Qt's hairline.
        thick.setWidth(2 * thick.width());
        thick.setCapStyle(Qt::SquareCap);
        painter->setPen(thick);
        painter->drawLine(QPointF(-0.707 * w / 2, -0.707 * h / 2), QPointF(0.707 * w / 2, 0.707 * h / 2));
        break;
    }
    case posizione:
        painter->drawEllipse(QRectF(-w / 4, -w / 4, w / 2, w / 2));
        painter->drawLine(QPointF(0, -h / 2), QPointF(0, h / 2));
        painter->drawLine(QPointF(-w / 2, 0), QPointF(w / 2, 0));
        break;
    // These kinds have no symbol, but a text set on the marker is still written below.
    default: // quotasolaio, nessuno
        break;
    }

    if (isSelected()) {
        painter->setOpacity(0.7);
        painter->setPen(QPen(Qt::green));
        painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
        painter->drawRect(rect());
    }
    // Drawn in the turned coordinates, so under a segment the text runs along the line. Its x is
    // cut to a whole number: a width of 15 gives 7.
    if (!m_testo.isEmpty())
        painter->drawText(QPointF(int(w / 2), -3), m_testo);
    painter->restore();
}

void MyMarkerGraphicItem::setDeleted(bool d)
{
    m_deletedCopy = d;
    CTipiElementi::setDeleted(d);
}

void MyMarkerGraphicItem::copia(QDataStream& out)
{
    // The kind goes ahead of the record; readRecord expects it to have been read already.
    out << qint32(type());
    serialize(out);
}

void MyMarkerGraphicItem::serialize(QDataStream& out)
{
    // The order is the file format. Rectangle and opacity come last because older series do not
    // have them, and the z value is there twice.
    out << pos() << pen() << m_quota << m_testo << qint32(m_tipo) << transform() << zValue()
        << qint32(m_index) << zValue() << rect() << opacity();
}

void MyMarkerGraphicItem::deserialize(QDataStream& in)
{
    // With this flag off, setPos below sends no position change to itemChange, so reading a record
    // is not taken for a move.
    setFlag(ItemSendsGeometryChanges, false);
    QPointF p;
    QPen pn;
    qint32 kind = 0;
    QTransform t;
    qreal z = 0;
    qreal z2 = 0;
    qint32 index = 0;
    in >> p;
    if (!StreamIO::readPen(in, pn))
        return;
    in >> m_quota >> m_testo >> kind;
    // A kind outside the range from asterisco to posizione is read as an asterisk, so paint gets
    // no value from outside it.
    m_tipo = kind >= asterisco && kind <= posizione ? kind : asterisco;
    pn.setCosmetic(true);
    setPen(pn);
    setPos(p);
    in >> t >> z >> index >> z2;
    // Quota, text, kind, pen and position are already set at this point; a refusal here leaves
    // transform, index and z value as they were.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(p) && StreamIO::misuraValida(t)
                && StreamIO::misureValide({double(m_quota), double(z), double(z2)}),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    setTransform(t);
    m_index = index;
    // The stored z keeps the drawing's stacking; the scene's top follows it
    // so that later elements still land above.
    setZValue(z);
    if (ScenaDocumento* s = getScene()) {
        if (z > s->zValueMassimo())
            s->setzValueMassimo(z);
    }
    // The series tells how long the record is. Reading a field that an older one lacks would eat
    // into the data after it. Series 110, for example, has the rectangle but no opacity; below 105
    // the rectangle of the constructor stays.
    const int series = seriesBeingRead();
    if (series >= 105) {
        QRectF r;
        in >> r;
        if (!StreamIO::verificaMisureElemento(in, StreamIO::misuraValida(r),
                                              ElementKinds::nomeTipoSorgente(type())))
            return;
        setRect(r);
    }
    if (series >= 112) {
        qreal o = 1;
        in >> o;
        setOpacity(o);
    }
}

bool MyMarkerGraphicItem::findSnap(TipoSelezione& kind, QPointF point, QPointF& found, qreal eps)
{
    // Markers offer a snap only in a scene and while the document has snapping to vertices on.
    Documento* w = myDocument();
    if (!scene() || !w || !w->gPOG.aggancioVertici)
        return false;
    const QPointF centre = mapToScene(rect().center());
    // The reach is a square, not a circle: with eps 5, a point 4 off both ways is taken though it
    // lies 5.66 away. A distance of exactly eps is not. On a miss, found and kind are left
    // untouched.
    if (std::fabs(centre.x() - point.x()) < eps && std::fabs(centre.y() - point.y()) < eps) {
        found = centre;
        kind = kEstremo1;
        return true;
    }
    return false;
}

void MyMarkerGraphicItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    m_hover = true;
    QGraphicsRectItem::hoverEnterEvent(event);
}

void MyMarkerGraphicItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    ScenaDocumento* s = getScene();
    // The cursor is set on the viewport of the scene's first view only.
    if (s && !s->grafica()->views().isEmpty())
        s->grafica()->views().constFirst()->viewport()->setCursor(s->AggEstremitaCur());
    QGraphicsRectItem::hoverMoveEvent(event);
}

void MyMarkerGraphicItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hover = false;
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void MyMarkerGraphicItem::pressione(QGraphicsSceneMouseEvent* event)
{
    // From here on itemChange passes position and transform changes to seguiSpostamento.
    m_trascina = true;
    Documento* w = myDocument();
    if (!isSelected() && w && !w->currentStateId(this))
        event->ignore();
    QGraphicsRectItem::mousePressEvent(event);
    m_puntoPressione = event->scenePos();
    // The starting point for the first step that seguiSpostamento works out.
    m_ultimaPosScena = scenePos();
    if (w)
        w->posizioniIniziali(this);
}

void MyMarkerGraphicItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    pressione(event);
}

void MyMarkerGraphicItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (Documento* w = myDocument()) {
        w->m_movingHandle = false;
        if (w->listaSelezionata.size() >= 2)
            w->restoreMoveLater();
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void MyMarkerGraphicItem::seguiSpostamento()
{
    m_posScenaCorrente = scenePos();
    // The others get the step since the last call, not the distance from the press: a marker going
    // from x 10 to 13 to 17 passes on 3, then 4.
    if (Documento* w = myDocument())
        w->muoviAssieme(this, m_posScenaCorrente - m_ultimaPosScena);
    // Without this, each later call would count the earlier steps again.
    m_ultimaPosScena = m_posScenaCorrente;
    updatePositionChanged();
}

QVariant MyMarkerGraphicItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Any request to select the marker is answered with false, so setSelected leaves it
    // unselected.
    if (change == ItemSelectedChange)
        return QGraphicsRectItem::itemChange(change, false);
    // Both notices come after the change, so scenePos() already gives the new place.
    if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_trascina)
        seguiSpostamento();
    return QGraphicsRectItem::itemChange(change, value);
}

QDataStream& operator<<(QDataStream& out, MyMarkerGraphicItem& marker)
{
    marker.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyMarkerGraphicItem& marker)
{
    // deserialize returns nothing, so a caller learns of a record cut short from the stream's
    // status, as readRecord does.
    marker.deserialize(in);
    return in;
}

namespace {

// End marks' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_MARKER, &MyMarkerGraphicItem::readRecord);

} // namespace
