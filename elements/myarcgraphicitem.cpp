/*
 * Draws, stores and edits a wedge of a circle on top of the ellipse element. The centre, the
 * radius and two angles in degrees define it; outline, pick shape, area, grips and labels are all
 * worked out from these through wedge and wedgePath. The ellipse's rectangle and its start and
 * span angles in sixteenths of a degree are kept beside them, so edits have to update both sets. A
 * drag of a grip enters at handlePositionChange, which sets radius and angle and then refreshes
 * grips and labels. serialize and deserialize must agree field by field, and a stretch that cuts
 * the wedge hands a polyline to the caller.
 */
#include "elements/manigliedipinte.h"
#include "elements/figlielemento.h"
#include "elements/myarcgraphicitem.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "elements/rarchiviounit.h"
#include "elements/recthandle.h"
#include "elements/shapetransforms.h"
#include "document/scenadocumento.h"
#include "styles/ctipofill.h"
#include "styles/disegnoriempimenti.h"
#include "core/tracce.h"

namespace {

// Enough points for fills and for the polyline that replaces a stretched sector: on a quarter
// circle they lie about 2.3 degrees apart. Measures use the finer count below.
constexpr int kPuntiContorno = 40;
constexpr int kPuntiMisura = 200;
constexpr qreal kBandaPick = 15;
constexpr qreal kZManiglie = 10000;

qreal finito(double v)
{
    // NaN and the infinities become 0, so they never reach the item's geometry.
    return std::isfinite(v) ? v : 0;
}

QPointF puntoSu(QPointF c, qreal r, qreal degrees)
{
    // Scene y grows downwards, so the sine is subtracted: centre (0, 0), radius 10 and 90 degrees
    // give (0, -10), above the centre.
    const qreal a = qDegreesToRadians(degrees);
    return QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
}

// The captions are the arc's: the two elements show the same measures.
QString testo(const char* source)
{
    return QCoreApplication::translate("CTipoArcoRec", source);
}

} // namespace

QGraphicsItem* MyArcGraphicItem::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* sector = new MyArcGraphicItem(parent);
    // Set before the record is read, so that what deserialize calls can already reach the
    // document.
    sector->setMyDocument(window);
    in >> *sector;
    return FormaComune::concludiLettura(in, sector, parent);
}

MyArcGraphicItem::MyArcGraphicItem(QGraphicsItem* parent)
    : CTipoEllisseRec(parent, nullptr)
{
    initSector();
}

MyArcGraphicItem::MyArcGraphicItem(const QRectF& rect, QGraphicsItem* parent)
    : CTipoEllisseRec(rect, parent)
{
    initSector();
}

MyArcGraphicItem::MyArcGraphicItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
    : CTipoEllisseRec(x, y, w, h, parent)
{
    initSector();
}

MyArcGraphicItem::MyArcGraphicItem(MyArcGraphicItem* other, QGraphicsItem* parent)
    : CTipoEllisseRec(parent, nullptr)
{
    initSector();
    setRect(other->rect());
    setPos(other->pos());
    m_angoloIniziale = other->m_angoloIniziale;
    m_angoloFinale = other->m_angoloFinale;
    m_riservato = other->m_riservato;
    setRadius(other->radius());
    m_centro = other->m_centro;
    setCodice(other->codice());
    setPen(other->pen());
    // Only texture and colour go over, the same two parts the record holds. The painted area does
    // not depend on this brush: paint takes it from the style's fill.
    QBrush b;
    b.setTexture(other->brush().texture());
    b.setColor(other->brush().color());
    setBrush(b);
    setTransform(other->transform());
    setZValue(other->zValue());
    setMyDocument(other->myDocument());
    setIndexFill(other->indexFill(), typefill(other->tipoFill()));
    // Last, because the grips stand on the centre and on the two ends of the arc copied above.
    addHandles();
}

void MyArcGraphicItem::initSector()
{
    setOnlyDeleted(false);
}

// --- geometry ---

qreal MyArcGraphicItem::span() const
{
    // fmod keeps the sign of the difference, hence the added turn: from 350 to 10 gives -340, then
    // 20. Equal angles give 0, and so do angles a whole turn apart, such as 0 and 360.
    qreal s = std::fmod(m_angoloFinale - m_angoloIniziale, 360);
    return s < 0 ? s + 360 : s;
}

QPointF MyArcGraphicItem::startPoint() const
{
    return puntoSu(m_centro, radius(), m_angoloIniziale);
}

QPointF MyArcGraphicItem::endPoint() const
{
    return puntoSu(m_centro, radius(), m_angoloFinale);
}

QPolygonF MyArcGraphicItem::wedge(int n) const
{
    QPolygonF out;
    out.append(m_centro);
    // With fewer than two points the step below would divide by zero.
    n = std::max(n, 2);
    const qreal s = span();
    // Dividing by n - 1 puts the last point exactly on the end angle: with 40 points, i runs to 39
    // and 39/39 is the full span. The centre is not repeated at the end, so the polygon is left
    // open.
    for (int i = 0; i < n; ++i)
        out.append(puntoSu(m_centro, radius(), m_angoloIniziale + s * i / (n - 1)));
    return out;
}

QPainterPath MyArcGraphicItem::wedgePath() const
{
    const qreal r = radius();
    // Built from the centre and radius rather than from rect(), so the outline stays a circle
    // whatever the rectangle holds.
    const QRectF square(m_centro.x() - r, m_centro.y() - r, 2 * r, 2 * r);
    QPainterPath p(m_centro);
    // arcTo first joins the centre to the start of the arc with a straight line, and closing the
    // path adds the second radius. A positive span runs counter-clockwise, as puntoSu does.
    p.arcTo(square, m_angoloIniziale, span());
    p.closeSubpath();
    return p;
}

void MyArcGraphicItem::setRaggioSettore(qreal r)
{
    // Radius and rectangle change together here; setting one alone would leave the ellipse's box
    // out of step with the wedge.
    setRadius(r);
    setRect(QRectF(m_centro.x() - r, m_centro.y() - r, 2 * r, 2 * r));
}

void MyArcGraphicItem::areaPerimetroSettore()
{
    bool clockwise = false;
    QPointF centroid;
    double a = 0, p = 0, l = 0;
    // Measured on the polygon mapped to the scene, so the item's transform counts: a scale of 2
    // doubles the perimeter and makes the area four times as large. The arc is replaced by chords
    // between the sampled points, hence their high number.
    utility::areaPerimetro(mapToScene(wedge(kPuntiMisura)), true, clockwise, centroid, a, p, l);
    m_area = std::fabs(a);
    m_perimetro = p;
}

// --- graphics item ---

QPainterPath MyArcGraphicItem::shape() const
{
    // What is picked is what is drawn: the wedge, not the whole ellipse.
    return FormaComune::presaContorno(this, wedgePath(), kBandaPick / scalaVista());
}

void MyArcGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    const QPainterPath path = wedgePath();
    // Inside a picture, a sector at opacity 0.05 or less paints neither area nor outline. Its
    // selection is still painted below.
    if (!(opacity() <= 0.05 && win && win->insidePicture)) {
        // White goes down first, so that what lies behind does not show through the gaps of a
        // pattern.
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawPath(path);
        }
        QBrush b(Qt::NoBrush);
        // The fill is given the sampled polygon, while the shape drawn is the exact path. With no
        // fill the brush stays empty and only the outline shows.
        if (CTipoFill* f = m_stile.fill())
            b = FormaComune::riempimento(painter, this, f, m_stile.coloreArea(), pen(),
                                         {wedge(kPuntiContorno)}, win);
        painter->setPen(FormaComune::pennaContorno(painter, this, pen(), m_stile.spessore()));
        painter->setBrush(b);
        painter->drawPath(path);
    }
    if (isSelected()) {
        // Painted last, over fill and outline. Without a document a translucent grey stands in for
        // the user's selection colour.
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50)));
        painter->drawPath(path);
    }
}

// --- copies and record ---

bool MyArcGraphicItem::clone(CTipiElementi* other)
{
    // A sector's record is its own: only a sector's reader can take it.
    auto* sector = dynamic_cast<MyArcGraphicItem*>(other);
    // For any other kind of element the ellipse's own copy decides what can be taken over.
    if (!sector)
        return CTipoEllisseRec::clone(other);
    copiaDaRecord(*sector);
    return true;
}

CTipiElementi* MyArcGraphicItem::newclone()
{
    // The copying constructor leaves out the ellipse's start and span angles, so they are set
    // right after it. With a parent, the copy belongs to that parent from the start; without one,
    // it belongs to the caller.
    auto* copy = new MyArcGraphicItem(this, parentItem());
    copy->setStartAngle(startAngle());
    copy->setSpanAngle(spanAngle());
    copy->setMyDocument(myDocument());
    copy->setParentItem(parentItem());
    copy->setFlags(flags());
    return copy;
}

void MyArcGraphicItem::serialize(QDataStream& out)
{
    // The order and the widths are the file format: deserialize reads them back one by one. The
    // casts to double and qint32 keep the widths fixed, and the z value is written twice.
    out << rect() << pos() << double(m_angoloIniziale) << double(m_angoloFinale) << double(m_riservato)
        << double(radius()) << m_centro << codice() << pen();
    StreamIO::writeImage(out, brush().texture().toImage());
    out << brush().color() << transform() << double(zValue()) << qint32(startAngle()) << qint32(spanAngle()) << double(zValue());
}

void MyArcGraphicItem::deserialize(QDataStream& in)
{
    // Everything is read into locals first. A record that breaks off or holds invalid measures
    // returns before the first setter, and the sector stays as it was.
    QRectF r;
    QPointF position, centre;
    double start = 0, end = 0, reserved = 0, radiusRead = 0, z = 0, z2 = 0;
    QString code;
    QPen p;
    QPixmap texture;
    QColor colour;
    QTransform t;
    qint32 startSixteenths = 0, spanSixteenths = 0;
    in >> r >> position >> start >> end >> reserved >> radiusRead >> centre >> code;
    if (!StreamIO::readPen(in, p))
        return;
    if (!StreamIO::readPixmap(in, texture) || !StreamIO::readColor(in, colour))
        return;
    in >> t >> z >> startSixteenths >> spanSixteenths >> z2;
    // The stream's state is checked before the numbers, since after a short read the locals do not
    // hold a whole record. The second z value is checked here but not applied.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(r) && StreamIO::misuraValida(position) && StreamIO::misuraValida(centre)
                && StreamIO::misuraValida(t)
                && StreamIO::misureValide({start, end, reserved, radiusRead, z, z2}),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    setRect(QRectF(finito(r.x()), finito(r.y()), finito(r.width()), finito(r.height())));
    setPos(finito(position.x()), finito(position.y()));
    m_angoloIniziale = finito(start);
    m_angoloFinale = finito(end);
    m_riservato = finito(reserved);
    setRadius(finito(radiusRead));
    m_centro = QPointF(finito(centre.x()), finito(centre.y()));
    setCodice(code);
    setPen(p);
    QBrush b;
    b.setTexture(texture);
    b.setColor(colour);
    setBrush(b);
    setTransform(utility::sanitizeTransform(t));
    setZValue(finito(z));
    // In sixteenths of a degree, as Qt counts them, beside the angles in degrees set above.
    setStartAngle(startSixteenths);
    setSpanAngle(spanSixteenths);
    SetZValueMax();
    addHandles();
}

// --- grips and labels ---

void MyArcGraphicItem::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // The indexes are what handlePositionChange goes by: 0 the centre, 1 the start of the arc, 2
    // its end.
    out.append(DescrizioneManiglia{0, m_centro, kZManiglie, DescrizioneManiglia::Semplice, false});
    out.append(DescrizioneManiglia{1, startPoint(), kZManiglie});
    out.append(DescrizioneManiglia{2, endPoint(), kZManiglie});
}

void MyArcGraphicItem::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void MyArcGraphicItem::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

void MyArcGraphicItem::placeLabel(LabelGraphics* label)
{
    qreal sx = 1, sy = 1;
    scalaEtichette(sx, sy);
    // One factor serves both axes, so the text is never distorted.
    const qreal g = sx;
    Documento* win = myDocument();
    // Label 0 lists perimeter, area and both angles beside the top right corner of the box. The
    // other label shows the radius and lies along the line from the centre to the start point.
    if (label->index() == 0) {
        // Refreshes the cached area and perimeter just before they are written into the text.
        areaPerimetroSettore();
        if (win)
            label->setPlainText(testo("Perimetro: ") + win->FormatLunghezza()->formatReal(m_perimetro)
                                + QStringLiteral("\n") + testo("Area     : ")
                                + win->FormatArea()->formatReal(m_area) + QStringLiteral("\n")
                                + testo("Ang.Iniz.: ") + win->FormatAngle()->formatReal(m_angoloIniziale)
                                + QStringLiteral("\n") + testo("Ang.Fin. : ")
                                + win->FormatAngle()->formatReal(m_angoloFinale));
        label->setTransform(QTransform::fromScale(g, g));
        const QRectF box = boundingRect();
        label->setPos(box.right(), box.top());
        return;
    }
    const QLineF radiusLine(m_centro, startPoint());
    if (win)
        label->setPlainText(win->FormatLunghezza()->formatReal(radiusLine.length()));
    // Read after the text is set, because the box depends on it.
    const QRectF own = label->boundingRect();
    const QPointF m = radiusLine.center();
    // The steps act on the label in reverse order: it is scaled, shifted so that the middle of its
    // bottom edge is at the origin, turned, and moved to the middle of the radius. A box of 40 by
    // 12 at scale 0.5 shifts by -10 and -6. The angle is negated because QLineF counts
    // counter-clockwise and rotate turns clockwise on screen.
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(-radiusLine.angle());
    t.translate(-own.width() * g / 2, -own.height() * g);
    t.scale(g, g);
    // The whole placement is in the transform, so a position left from before would be added to
    // it.
    label->setPos(0, 0);
    label->setTransform(t);
}

void MyArcGraphicItem::addLabels()
{
    // Without this a second call would leave two sets of labels.
    removeAllLabel();
    for (int i = 0; i < 2; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(myDocument());
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        label->setIndex(i);
        placeLabel(label);
    }
}

void MyArcGraphicItem::updateLabels()
{
    for (QGraphicsItem* child : childItems()) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child); label && label->index() <= 1) {
            placeLabel(label);
            label->update();
        }
    }
}

void MyArcGraphicItem::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
}

void MyArcGraphicItem::handlePositionChange(QPointF start, QPointF point, RectHandle* grip)
{
    if (!grip)
        return;
    // While the grip is moved from here it must not report its own move, which would lead back
    // into this method. The earlier setting is put back on both ways out that follow.
    const bool sends = grip->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The centre grip selects the sector and changes no geometry.
    if (grip->index() <= 0) {
        setSelected(true);
        grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
        return;
    }
    // An undo or redo puts the grip back where it was, with neither the
    // snap nor the keys the pointer's drag takes.
    const bool byPointer = grip->canMove();
    QPointF scenePoint = point;
    if (ScenaDocumento* s = byPointer ? getScene() : nullptr) {
        TipoSelezione kind = kNulla;
        scenePoint = s->aggiustaPunto(start, point, kind, this, 1);
    }
    // Measured where the centre is held: in the sector's own coordinates.
    const QPointF q = mapFromScene(scenePoint);
    const QLineF fromCentre(m_centro, q);
    // On the centre the direction is undefined: the sector stays as it was.
    if (fromCentre.length() > 1e-9) {
        // The y difference is turned round to count counter-clockwise on screen: a point straight
        // above the centre gives 90, one straight below gives -90 and so 270.
        qreal a = qRadiansToDegrees(std::atan2(m_centro.y() - q.y(), q.x() - m_centro.x()));
        if (a < 0)
            a += 360;
        // Shift held during a drag changes the angle alone; otherwise the radius follows the
        // pointer.
        const bool keepRadius = byPointer && (QApplication::keyboardModifiers() & Qt::ShiftModifier);
        const qreal r = keepRadius ? radius() : fromCentre.length();
        grip->setPos(q);
        setRaggioSettore(r);
        if (grip->index() == 1) {
            m_angoloIniziale = a;
            // Degrees become sixteenths, cut to a whole number: 45.5 gives 728.
            setStartAngle(int(a * 16));
        } else {
            m_angoloFinale = a;
        }
        // Moving either end changes the span, so it is set for both grips: from 350 to 10 is 20
        // degrees, or 320.
        setSpanAngle(int(span() * 16));
        update();
    }
    // Also runs when the point fell on the centre.
    updateHandles();
    updateLabels();
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

// --- edits ---

void MyArcGraphicItem::stretch(QLineF line, qreal before, qreal after)
{
    // Cleared first, so that the caller does not find the polyline of an earlier stretch.
    m_sostitutoStirato = nullptr;
    if (ShapeTransforms::spostaOltreAsse(*this, mapToScene(wedgePath().boundingRect()).boundingRect(), line, before,
                                         after))
        return;
    // Crossed: an open polyline on the wedge takes its place, handed to the
    // caller, which adds it and drops the sector in its undo step.
    CTipoSolSpezRec* poly = MemorizzaSpezzataRec(mapToParent(wedge(kPuntiContorno)), false);
    poly->setMyDocument(myDocument());
    // The points were mapped to the parent's coordinates, so the polyline needs the same parent to
    // lie on the wedge.
    poly->setParentItem(parentItem());
    poly->setColoreArea(coloreArea());
    if (fill())
        poly->setIndexFill(indexFill(), typefill(tipoFill()));
    poly->setChiuso(false);
    poly->setPen(pen());
    poly->createSelectionPolygon();
    // The stretch that the sector could not take is applied to the polyline's points. The sector's
    // own geometry is not changed here.
    poly->stretch(line, before, after);
    poly->aggiornaPos();
    poly->setSelectableMovable();
    m_sostitutoStirato = poly;
}

void MyArcGraphicItem::espandiRiduci(QPointF amount)
{
    // Only the x part counts: a radius of 50 and an amount of -5 give 45. Centre and angles stay.
    setRaggioSettore(radius() + amount.x());
    updateHandles();
    updateLabels();
}

void MyArcGraphicItem::elaboraParallelo(qreal distance, bool)
{
    espandiRiduci(QPointF(distance, distance));
}

// --- property copy ---

void MyArcGraphicItem::copiaProprieta()
{
    // The default circle cannot read a sector's record: it takes the style
    // the two share, field by field.
    Documento* win = myDocument();
    CTipoEllisseRec* def = win ? win->defaultCircle() : nullptr;
    if (!def)
        return;
    win->setTipoCopiaProprieta(type());
    def->setCodice(codice());
    def->setPen(pen());
    def->setBrush(brush());
    def->setColoreArea(coloreArea());
    // The else branch matters: without it the default would keep the fill of an element copied
    // earlier.
    if (fill())
        def->setIndexFill(indexFill(), typefill(tipoFill()));
    else
        def->setIndexFill(0, undefined);
    def->setOpacity(opacity());
}

void MyArcGraphicItem::incollaProprieta()
{
    Documento* win = myDocument();
    CTipoEllisseRec* def = win ? win->defaultCircle() : nullptr;
    if (!def)
        return;
    // The style only: a sector never becomes a solid.
    setCodice(def->codice());
    setPen(def->pen());
    setBrush(def->brush());
    setColoreArea(def->coloreArea());
    // A default without a fill also removes the sector's own.
    if (def->fill())
        setIndexFill(def->indexFill(), typefill(def->tipoFill()));
    else
        setIndexFill(0, undefined);
    setOpacity(def->opacity());
    update();
}

void MyArcGraphicItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (Documento* win = myDocument()) {
        // Sectors share the arc's panel.
        win->finestra()->setStackedWidget(kArcoPanel);
        win->currentPanel = kArcoPanel;
    }
}

namespace {

// Sectors' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_SECTOR, &MyArcGraphicItem::readRecord);

} // namespace
