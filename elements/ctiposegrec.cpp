/*
 * Implements the straight line segment of a drawing: its end markers, grips and length label, its
 * stream record, and its edits, snapping, hit tests and painting. The ends are changed either
 * through pushLine, which hands an undo step to the document, or directly through setLine, which
 * also tells the floor's paint cache and moves a shown label. Direct edits compute both ends in
 * the scene, move the item, then map the ends back, so the order of those calls matters. Selection
 * enters through itemChange, which updates the stored halo and label area that boundingRect reads,
 * keeping the bounds in step with what paint draws.
 */
#include "elements/ctiposegrec.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

#include "core/pacchettoflusso.h"
#include "core/pacchettoletto.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/manigliedipinte.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/nuovoprototipo.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "elements/shapetransforms.h"
#include "core/streamio.h"
#include "document/scenadocumento.h"
#include "styles/colorbutton.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/pennastile.h"
#include "elements/ctipoobjrec.h"
#include "elements/copiacampi.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "elements/floorpainteffect.h"
#include "core/tracce.h"

namespace {

// Lines no longer than this count as points when a record is read; see lineaLetta.
constexpr qreal kZeroLength = 1e-12;
// A record's line: four doubles.
constexpr int kLineBytes = 4 * 8;
// Place, transform, the two measures, the extra point, three ints, the two
// heights, the two end shapes, the end size and z.
constexpr int kFieldsAfterPenBytes = 2 * 8 + 9 * 8 + 2 * 8 + 2 * 8 + 3 * 4 + 2 * 8 + 2 * 4 + 8 + 8;

// Room for the rounding of a pick band of half width half, at coordinates
// as large as m.
qreal arrotondamento(qreal m, qreal half)
{
    // The slack grows with the coordinates, as a double's rounding error does: at m = 100000 it is
    // about 0.1, near the origin about a millionth.
    return 1e-6 * (1 + std::max(m, half));
}

QPointF unit(QPointF v)
{
    // A zero vector comes back as the zero point instead of being divided by its length.
    const qreal len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF();
}

} // namespace

// Returns a segment the caller then holds, or null after deleting the half-read one when the
// stream failed. The record only fills the end-shape fields, so the marker items are made here
// afterwards.
QGraphicsItem* CTipoSegRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* seg = new CTipoSegRec(parent, window);
    in >> *seg;
    if (in.status() != QDataStream::Ok) {
        delete seg;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(seg, parent);
    // No grips: they are made when the segment is selected or pointed at.
    seg->addMarkers();
    return seg;
}

CTipoSegRec::CTipoSegRec(QGraphicsItem* parent, Documento* window)
    : RecordElemento(nullptr)
    , QGraphicsLineItem(parent)
{
    // One pen for every segment made so, until it is given its own.
    static thread_local const QPen nuova = [] {
        // A cosmetic pen keeps its width in pixels at every zoom. QPen shares its data until
        // changed, so handing out this one object costs no allocation per segment.
        QPen p;
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::MiterJoin);
        p.setCosmetic(true);
        return p;
    }();
    setPen(nuova);
    setMyDocument(window);
    initDefaults();
}

// Unlike the constructor above, this one leaves the toolkit's default pen, so the caller sets the
// pen it wants.
CTipoSegRec::CTipoSegRec(const QLineF& line, QGraphicsItem* parent, Documento* window)
    : RecordElemento(nullptr)
    , QGraphicsLineItem(line, parent)
{
    setMyDocument(window);
    initDefaults();
}

// The position is copied as it is, in parent coordinates, so under another parent the copy lies at
// the same place in that parent's frame. The label is not copied. Geometry notifications are
// switched on last, so setting the position here reports nothing to itemChange.
CTipoSegRec::CTipoSegRec(CTipoSegRec* other, QGraphicsItem* parent)
    : RecordElemento(nullptr)
    , QGraphicsLineItem(parent)
{
    setMyDocument(other->myDocument());
    setLine(other->line());
    setPen(other->pen());
    setPosNoSignal(other->pos());
    // The toolkit gives an item its transform's record at the first set,
    // the identity's too: most segments have none.
    if (!other->transform().isIdentity())
        setTransform(other->transform());
    setOpacity(other->opacity());
    copiaCampi(*this, *other, &CTipoSegRec::quotaSegP1, &CTipoSegRec::quotaSegP2, &CTipoSegRec::extraPoint,
               &CTipoSegRec::extraValue, &CTipoSegRec::m_tipoLineaIndex, &CTipoSegRec::m_spessore,
               &CTipoSegRec::m_z1, &CTipoSegRec::m_z2, &CTipoSegRec::m_terminatore1,
               &CTipoSegRec::m_terminatore2, &CTipoSegRec::m_terminatoreSize);
    setCategoria(other->categoria());
    setInsieme(other->insieme());
    setTipoDiComputazione(other->tipoDiComputazione());
    setClasseIFC(other->classeIFC());
    setCodice(other->codice());
    setVisibileSoloInStampa(other->visibileSoloInStampa());
    setInvisibileInStampa(other->invisibileInStamoa());
    setZValue(other->zValue());
    addMarkers();
    initDefaults();
}

void CTipoSegRec::initDefaults()
{
    // Without this flag Qt does not report position changes, and the branch of itemChange that
    // moves the other selected elements along would not run.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

CTipoSegRec::~CTipoSegRec()
{
    // While the segment is still in a scene its children are not released here; QGraphicsItem's
    // own destructor deletes them.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor segmento con scene!";
        return;
    }
    liberaElementiFigli(this);
}

QString CTipoSegRec::suggerimento() const
{
    return tr("Linea");
}

// Looks at the direct parent only: a segment inside an object gets null, even when that object
// lies on a floor.
CTipoLucRec* CTipoSegRec::layer() const
{
    QGraphicsItem* p = parentItem();
    if (p && qgraphicsitem_cast<CTipoLucRec*>(p))
        return dynamic_cast<CTipoLucRec*>(p);
    return nullptr;
}

void CTipoSegRec::setTratteggio(int index)
{
    QPen p = pen();
    // On refusal neither index nor pen changes, so the two keep describing the same line type.
    if (!PennaStile::tratteggio(myDocument(), p, index))
        return;
    m_tipoLineaIndex = index;
    setPen(p);
}

// Sets the pen and the index together: the screen draws with the pen, while printing and the
// record use the index.
void CTipoSegRec::setPenSpessore(int index)
{
    Documento* win = myDocument();
    if (!win)
        return;
    QPen p = pen();
    PennaStile::spessore(win, p, index);
    m_spessore = index;
    setPen(p);
}

// --- ends ---

QLineF CTipoSegRec::getLineaScene() const
{
    return QLineF(mapToScene(line().p1()), mapToScene(line().p2()));
}

QLineFEx CTipoSegRec::getLineaExScene()
{
    return QLineFEx(getLineaScene(), this);
}

QPointF CTipoSegRec::getP1Scene() const
{
    return mapToScene(line().p1());
}

QPointF CTipoSegRec::getP2Scene() const
{
    return mapToScene(line().p2());
}

// Index 0 is the first end; whatever else is passed means the second. The setters by index follow
// the same rule.
QPointF CTipoSegRec::getPScene(short i) const
{
    return i == 0 ? getP1Scene() : getP2Scene();
}

// The undoable setters all end here. The line is in item coordinates, and this method does not set
// it itself: the step handed to the document carries it. Without a document nothing happens.
void CTipoSegRec::pushLine(const QLineF& l)
{
    Documento* win = myDocument();
    if (!win)
        return;
    win->pushUndoCommand(win->scena()->passoLinea(this, l));
}

void CTipoSegRec::setP1(QPointF p)
{
    pushLine(QLineF(p, line().p2()));
}

void CTipoSegRec::setP2(QPointF p)
{
    pushLine(QLineF(line().p1(), p));
}

void CTipoSegRec::setP1P2(QPointF p1, QPointF p2)
{
    pushLine(QLineF(p1, p2));
}

// Only the given point is mapped. The other end is passed on in item coordinates, so it picks up
// no rounding from a trip through the scene.
void CTipoSegRec::setP1Scene(QPointF p)
{
    pushLine(QLineF(mapFromScene(p), line().p2()));
}

void CTipoSegRec::setP2Scene(QPointF p)
{
    pushLine(QLineF(line().p1(), mapFromScene(p)));
}

// One step moves both ends, so one undo brings both back; calling the two single setters would
// record two steps.
void CTipoSegRec::setP1P2Scene(QPointF p1, QPointF p2)
{
    pushLine(QLineF(mapFromScene(p1), mapFromScene(p2)));
}

void CTipoSegRec::setPScene(short i, QPointF p)
{
    if (i == 0)
        setP1Scene(p);
    else
        setP2Scene(p);
}

// Takes effect at once and leaves no undo step. As with the other direct setters, a shown label
// follows through setLine, but grips and markers stay put until the caller refreshes them.
void CTipoSegRec::setP1P2NoUNDO(QPointF p1, QPointF p2)
{
    setLine(QLineF(p1, p2));
}

void CTipoSegRec::setP1SceneNoUndo(QPointF p)
{
    setLine(QLineF(mapFromScene(p), line().p2()));
}

void CTipoSegRec::setP2SceneNoUndo(QPointF p)
{
    setLine(QLineF(line().p1(), mapFromScene(p)));
}

void CTipoSegRec::setP1P2SceneNoUndo(QPointF p1, QPointF p2)
{
    setLine(QLineF(mapFromScene(p1), mapFromScene(p2)));
}

void CTipoSegRec::setPSceneNoUndo(short i, QPointF p)
{
    if (i == 0)
        setP1SceneNoUndo(p);
    else
        setP2SceneNoUndo(p);
}

// Returns true when the ends changed places. The end shapes and the two heights are not exchanged
// here, so a caller that depends on which end is which must look at the result.
bool CTipoSegRec::OrdinaEstremi()
{
    QPointF a = line().p1();
    QPointF b = line().p2();
    const bool swapped = OrdinaEstremiCm(a, b);
    setLine(QLineF(a, b));
    return swapped;
}

void CTipoSegRec::aggiornaPosNoLabels()
{
    // The scene line is saved first, since moving the item would carry its ends along. Mapped back
    // afterwards, the line starts at the item's origin: position (10, 0) with line (5, 5)-(25, 5)
    // becomes position (15, 5) with line (0, 0)-(20, 0).
    const QLineF sl = getLineaScene();
    const QPointF target = parentItem() ? parentItem()->mapFromScene(sl.p1()) : sl.p1();
    setPosNoSignal(target);
    setLine(QLineF(mapFromScene(sl.p1()), mapFromScene(sl.p2())));
}

void CTipoSegRec::aggiornaPos()
{
    aggiornaPosNoLabels();
    // Markers and label are placed in item coordinates, so they must follow the new line, not
    // precede it.
    updateMarkers();
    updateLabels();
}

// Compares look and heights, not place or length. One is added to both heights because
// qFuzzyCompare is relative and finds hardly anything equal to zero.
bool CTipoSegRec::isSimilar(CTipoSegRec* other) const
{
    return other && pen() == other->pen() && qFuzzyCompare(quotaSegP1 + 1, other->quotaSegP1 + 1)
           && qFuzzyCompare(quotaSegP2 + 1, other->quotaSegP2 + 1);
}

// --- children ---

void CTipoSegRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // Indices 0 and 1 stand for the first and second end; handlePositionChange and
    // updateCustomItem count on that numbering.
    const QLineF l = line();
    out.append(DescrizioneManiglia{0, l.p1(), 10000, DescrizioneManiglia::Origine});
    out.append(DescrizioneManiglia{1, l.p2(), 10000});
}

void CTipoSegRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoSegRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

// Throws away the present markers and builds new ones from the end-shape fields, so it must be
// called whenever a shape or the size changes. For a mere move of the ends updateMarkers is
// enough.
void CTipoSegRec::addMarkers()
{
    // A copy of the list, because taking a marker off its parent changes the children being
    // walked.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!qgraphicsitem_cast<MyMarkerGraphicItem*>(child))
            continue;
        auto* marker = static_cast<MyMarkerGraphicItem*>(child);
        if (child->scene())
            child->scene()->removeItem(child);
        // Detached now, so the marker leaves the drawing at once, while deleteLater destroys it
        // only when control returns to the event loop.
        child->setParentItem(nullptr);
        marker->deleteLater();
    }
    // Pointers, so that a shape outside 0 to 9 is also reset in the segment's own field and not
    // written out again.
    int* ends[2] = {&m_terminatore1, &m_terminatore2};
    for (int i = 0; i < 2; ++i) {
        int& kind = *ends[i];
        if (kind == nessuno)
            continue;
        if (kind > 9 || kind < 0) {
            kind = nessuno;
            continue;
        }
        auto* marker = new MyMarkerGraphicItem(i, MarkerType(kind), i == 0 ? line().p1() : line().p2(), this);
        marker->setMyDocument(myDocument());
        const qreal size = m_terminatoreSize;
        // Centred on the end: a size of 10 gives a rectangle from (-5, -5) to (5, 5).
        marker->setRect(-size / 2, -size / 2, size, size);
        marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
}

void CTipoSegRec::updateMarkers()
{
    // The flag's former state is kept and put back, rather than simply switched on, as it may have
    // been off before.
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!qgraphicsitem_cast<MyMarkerGraphicItem*>(child))
            continue;
        auto* marker = static_cast<MyMarkerGraphicItem*>(child);
        marker->setPosNoSignal(marker->index() == 0 ? line().p1() : line().p2());
        marker->update();
    }
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

void CTipoSegRec::removeAllLabel()
{
    // Older files list label items as children.
    FigliElemento::removeChildLabels(this);
    if (!m_etichetta)
        return;
    // Only a label with an area adds to boundingRect. The geometry change must be announced before
    // the label goes, while the bounds still include it.
    if (!m_etichetta->area.isNull())
        prepareGeometryChange();
    m_etichetta.reset();
    FloorPaintEffect::noteChildChanged(this);
}

// Scene units per screen pixel in the first view: a view enlarged twice has determinant 4 and
// gives 2 / 4 = 0.5. Without a document, installed scene, view or invertible transform it gives 1.
// The pick band and the halo take their width from it.
qreal CTipoSegRec::viewScale() const
{
    Documento* win = myDocument();
    ScenaDocumento* s = win ? win->scenaInstallata() : nullptr;
    if (!s)
        return 1;
    const QList<QGraphicsView*> views = s->grafica()->views();
    if (views.isEmpty())
        return 1;
    // Length of the inverse's first row, without inverting: this runs for
    // every segment at every repaint.
    const QTransform t = views.first()->transform();
    const qreal det = t.m11() * t.m22() - t.m12() * t.m21();
    if (det == 0)
        return 1;
    return std::sqrt(t.m22() * t.m22() + t.m12() * t.m12()) / std::fabs(det);
}

void CTipoSegRec::addLabels()
{
    FigliElemento::removeChildLabels(this);
    updateLabels();
}

void CTipoSegRec::updateLabels()
{
    // A line with this object name gets no label, so m_etichetta stays null for it.
    if (objectName() == QLatin1String("cameraline"))
        return;
    // Sized for the view as it is now; the label keeps that size until it
    // is placed again.
    Documento* win = myDocument();
    qreal m11 = 1;
    if (win && win->scene() && !win->scenaGrafica()->views().isEmpty())
        m11 = win->scenaGrafica()->views().first()->transform().m11();
    const QTransform own = transform();
    const qreal ownScale = std::sqrt(own.m11() * own.m11() + own.m12() * own.m12());
    if (!m_etichetta)
        m_etichetta = std::make_unique<Etichetta>();
    // Undoes the view's zoom and the segment's own scale, so the text keeps its size on screen:
    // zoom 2 and own scale 1 give 0.5. A zero factor would divide by zero and gives 1 instead.
    m_etichetta->scala = (m11 != 0 && ownScale != 0) ? (1 / m11) / ownScale : 1;
    aggiornaAreaEtichetta();
}

QString CTipoSegRec::testoEtichetta() const
{
    Documento* win = myDocument();
    // Measured in the scene, so a scaled segment shows its length as drawn, not that of its stored
    // line.
    const qreal length = getLineaScene().length();
    return (win && win->FormatLunghezza()) ? win->FormatLunghezza()->formatReal(length) : QString::number(length);
}

QTransform CTipoSegRec::trasformaEtichetta() const
{
    return trasformaEtichetta(LabelGraphics::misura(myDocument(), testoEtichetta()));
}

QTransform CTipoSegRec::trasformaEtichetta(const QSizeF& r) const
{
    // Above the midpoint, read from left to right.
    const qreal s = m_etichetta ? m_etichetta->scala : 1;
    const QPointF m = (line().p1() + line().p2()) / 2;
    // Qt applies the last call first: the text is scaled, shifted, turned and only then moved to
    // the midpoint. A 40 x 10 label at scale 0.5 is shifted by (-10, -5), which centres it with
    // its lower edge on the line.
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(utility::readableAngle(line().angle()));
    t.translate(-r.width() * s / 2, -r.height() * s);
    t.scale(s, s);
    return t;
}

// Keeps the label's rectangle in item coordinates, which boundingRect adds to its own. The area is
// null unless the segment is selected or being drawn, so that unselected lines keep tight bounds.
void CTipoSegRec::aggiornaAreaEtichetta()
{
    if (!m_etichetta)
        return;
    QRectF area;
    if (isSelected() || isTracing()) {
        const QSizeF size = LabelGraphics::misura(myDocument(), testoEtichetta());
        area = trasformaEtichetta(size).mapRect(QRectF(QPointF(), size));
    }
    if (area == m_etichetta->area)
        return;
    // The old place must be noted and the change announced before the area is replaced; the new
    // place is noted after.
    FloorPaintEffect::noteOwnPlace(this);
    prepareGeometryChange();
    m_etichetta->area = area;
    FloorPaintEffect::noteChildChanged(this);
}

// Stricter than the stored area: the bounds may already reserve room for a label that the
// document's state keeps hidden.
bool CTipoSegRec::etichettaMostrata() const
{
    if (!m_etichetta || m_etichetta->area.isNull())
        return false;
    // Shown only while it is drawn or picked, as the other measures.
    const bool tracing = isTracing();
    if (!(tracing || isSelected()))
        return false;
    if (const Documento* w = myDocument()) {
        if (w->m_statoSelezione == kMista || w->insidePicture)
            return false;
        // With this option off a selected segment shows no measure, but one being drawn still
        // does.
        if (!w->gPOE.informazioniContastuali && !tracing)
            return false;
    }
    return true;
}

// --- record ---

void CTipoSegRec::serialize(QDataStream& out)
{
    Documento* win = myDocument();
    qint32 lineType = m_tipoLineaIndex;
    qint32 thickness = m_spessore;
    // For a piece saved on its own, the document's indices become places in the piece's own lists:
    // with {4, 7} in indiceTipiLinea, index 7 is written as 1. An index not in the list is written
    // as -1, which the reader passes over.
    if (win && win->salvaApriOggetto) {
        lineType = win->indiceTipiLinea.indexOf(m_tipoLineaIndex);
        thickness = win->indiceSpessori.indexOf(m_spessore);
    }
    // The line, its pen, place, transform, measures and extra point, the
    // values, the heights, the end shapes, the end size, z and opacity,
    // then the common part: one record, one write for most segments.
    PacchettoFlusso record(out);
    // Order and widths from here on must match deserialize and the two byte counts at the top,
    // which read these fields as blocks.
    const QLineF l = line();
    record << l.x1() << l.y1() << l.x2() << l.y2();
    const QByteArray& penRecord = StreamIO::penBytes(out, pen());
    record.grezzi(penRecord.constData(), penRecord.size());
    const QPointF p = pos();
    const QTransform t = transform();
    record << p.x() << p.y() << t.m11() << t.m12() << t.m13() << t.m21() << t.m22() << t.m23() << t.m31()
           << t.m32() << t.m33() << quotaSegP1 << quotaSegP2 << extraPoint.x() << extraPoint.y();
    record << qint32(extraValue) << lineType << thickness;
    record << m_z1 << m_z2;
    record << qint32(m_terminatore1) << qint32(m_terminatore2);
    record << m_terminatoreSize << zValue() << opacity();
    listaReal.clear();
    listaInt.clear();
    listaString.clear();
    // The print flag travels as the single entry of listaBool, so the list must be filled before
    // the common part is written.
    listaBool = listaDiUno(invisibileInStamoa());
    serializeBase(record);
}

void CTipoSegRec::deserialize(QDataStream& in)
{
    Documento* win = myDocument();
    QLineF l;
    QPen p;
    QPointF position;
    QTransform t;
    qint32 value = 0, lineType = 0, thickness = 0, t1 = nessuno, t2 = nessuno;
    qreal z = 0;
    // The pen has no fixed size, so the record is read in three parts: the line's 32 bytes, the
    // pen, then the block behind it.
    PacchettoLetto(in, kLineBytes) >> l;
    if (!StreamIO::readPen(in, p))
        return;
    qreal opacityValue = 1;
    // Records of an earlier series end this block without an opacity; the segment then keeps the
    // one it has.
    const bool withOpacity = seriesBeingRead() >= 112;
    // The fields after the pen are of fixed size: one read for all of them.
    PacchettoLetto record(in, kFieldsAfterPenBytes + (withOpacity ? 8 : 0));
    record >> position >> t >> quotaSegP1 >> quotaSegP2 >> extraPoint >> value >> lineType >> thickness
        >> m_z1 >> m_z2 >> t1 >> t2 >> m_terminatoreSize >> z;
    if (withOpacity)
        record >> opacityValue;
    // A short read or an unacceptable measure stops here, before pen, line, position and transform
    // are applied to the item.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(l.p1()) && StreamIO::misuraValida(l.p2())
                && StreamIO::misuraValida(position) && StreamIO::misuraValida(t)
                && StreamIO::misuraValida(extraPoint)
                && StreamIO::misureValide({quotaSegP1, quotaSegP2, m_z1, m_z2, m_terminatoreSize, z}),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    extraValue = value;
    // An end shape this program does not draw is no end shape.
    m_terminatore1 = t1 >= asterisco && t1 <= posizione ? t1 : nessuno;
    m_terminatore2 = t2 >= asterisco && t2 <= posizione ? t2 : nessuno;

    const int thicknessCount = win ? win->m_listSpessorePenne.size() : 0;
    if (win && win->salvaApriOggetto) {
        // Turns a place back into the document's own index. A negative place leaves the present
        // index as it is.
        if (lineType >= 0 && lineType < win->indiceTipiLinea.size())
            m_tipoLineaIndex = win->indiceTipiLinea.at(lineType);
        if (thickness >= 0 && thickness < win->indiceSpessori.size())
            m_spessore = win->indiceSpessori.at(thickness);
        // A place beyond the piece's lists cannot come from a whole piece:
        // a clipboard record from elsewhere is refused, not half-applied.
        if (lineType >= win->indiceTipiLinea.size() || thickness >= win->indiceSpessori.size())
            in.setStatus(QDataStream::ReadCorruptData);
    } else {
        // A document's line types are read before its elements.
        const int lineTypeCount = win ? win->m_listTipoLinea.size() : 0;
        // An index the document has no entry for falls back to the first one.
        m_tipoLineaIndex = (lineType < 0 || lineType >= lineTypeCount) ? 0 : lineType;
        m_spessore = (thickness < 0 || thickness >= thicknessCount) ? 0 : thickness;
    }

    // From here on the line has a length, so it has a direction and can be seen and picked.
    l = lineaLetta(l);
    // Segments read one after another with one pen share it: a drawing's
    // thousands of lines of one pen then hold one, and the paint's runs tell
    // it at a glance. The pen the reader gave last, made cosmetic, is the
    // one kept: no copy of it is made and compared again. (A texture's
    // pixmap must not outlive the application in a static.)
    static thread_local QPen s_lastRead;
    // s_lastRead is the pen as it came from the stream, s_lastPen the one handed out for it.
    // Comparing with the first avoids making the second again. Being thread-local, they need no
    // lock.
    static thread_local QPen s_lastPen;
    static thread_local bool s_readBefore = false;
    const Qt::BrushStyle brush = p.brush().style();
    const bool plain = brush != Qt::TexturePattern
                       && !(brush >= Qt::LinearGradientPattern && brush <= Qt::ConicalGradientPattern);
    if (plain && s_readBefore && p == s_lastRead) {
        p = s_lastPen;
    } else {
        s_readBefore = plain;
        if (plain)
            s_lastRead = p;
        // Unchanged when already so: the pen the reader shares stays shared.
        if (!p.isCosmetic())
            p.setCosmetic(true);
        // Two pens that differed as read may be equal once cosmetic, and then share one pen as
        // well.
        if (p == s_lastPen)
            p = s_lastPen;
        else
            s_lastPen = p;
    }
    setPen(p);
    setLine(l);
    setPosNoSignal(position);
    // The toolkit gives an item its transform's record at the first set,
    // the identity's too, and keeps the identity it holds for an equal one:
    // most segments have none.
    if (t != QTransform() || transform() != QTransform())
        setTransform(t);
    if (withOpacity)
        setOpacity(opacityValue);

    // The stored z keeps the drawing's stacking, even while its floor is
    // out of the scene being read.
    FormaComune::tieniZ(this, this, z);

    // The common part comes last, as serialize writes it, and it fills the listaBool read on the
    // next line. An empty list means the segment is printed.
    CTipiElementi::deserialize(in);
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.at(0));
    // Checked for both kinds of record: an index taken from a piece's list has not yet been
    // compared with the document's thicknesses.
    if (m_spessore < 0 || m_spessore >= thicknessCount)
        m_spessore = 0;
}

// Copies everything by way of the record, which carries end shapes but no marker items, so these
// are made anew. Returns false only for null.
bool CTipoSegRec::clone(CTipiElementi* other)
{
    if (!other)
        return false;
    copiaDaRecord(*other);
    addMarkers();
    return true;
}

// The copy lies under the same parent with the same flags. No undo step is recorded and no grips
// are made here.
CTipiElementi* CTipoSegRec::newclone()
{
    auto* seg = new CTipoSegRec(parentItem(), myDocument());
    seg->setFlags(flags());
    seg->clone(this);
    return seg;
}

// --- transforms ---

void CTipoSegRec::trasla(qreal dx, qreal dy)
{
    setPosNoSignal(pos() + QPointF(dx, dy));
}

void CTipoSegRec::ruota(QPointF centre, qreal angle, bool first, bool second)
{
    // The rotation the base class applies is only a passing state: the flag is lifted again and
    // annullaTrasformaRotazione then turns the result into plain ends.
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    // With second false the line's present angle is added: a line at 30 degrees turned by 20 is
    // passed on as 50.
    const qreal a = second ? angle : angle + getLineaScene().angle();
    CTipiElementi::ruota(centre, a, first, second);
    setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
    annullaTrasformaRotazione();
}

void CTipoSegRec::transforma(const QTransform& t)
{
    // Both ends are mapped before the item moves. The line is then mapped back from the new
    // position, so place and line agree; mapping it back earlier would shift both ends.
    const QPointF a = t.map(getP1Scene());
    const QPointF b = t.map(getP2Scene());
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(a) : a);
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
}

// Scales in plan about centre; the vector and the third factor are not used. A segment has no size
// to scale apart from its two ends, so transforma does all the work.
void CTipoSegRec::deforma(QPointF centre, Ogre::Vector3, qreal fx, qreal fy, qreal)
{
    transforma(ShapeTransforms::scalaIntorno(centre, fx, fy));
    updateHandles();
    updateLabels();
}

void CTipoSegRec::inverti(QPointF centre, Ogre::Vector3 v, bool mirrorX, bool mirrorY)
{
    // A mirror is a scaling by -1 on its axis; 1 leaves the other axis alone.
    deforma(centre, v, mirrorX ? -1 : 1, mirrorY ? -1 : 1, 1);
}

void CTipoSegRec::rototrasla(QPointF a, QPointF b, qreal angle, qreal scale)
{
    transforma(ShapeTransforms::rotoTraslazione(a, b, angle, scale));
}

void CTipoSegRec::stretch(QLineF axis, qreal dx, qreal dy)
{
    QPointF a = getP1Scene();
    QPointF b = getP2Scene();
    // Each end is treated on its own, so an axis between them can move one and leave the other,
    // changing length and angle.
    StretchPunto(a, axis, dx, dy);
    StretchPunto(b, axis, dx, dy);
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(a) : a);
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
    updateHandles();
}

void CTipoSegRec::annullaTrasformaRotazione()
{
    // Both ends are read while the old transform still applies. After the resets below they could
    // no longer be worked out.
    const QPointF a = getP1Scene();
    const QPointF b = getP2Scene();
    // Each setter makes the item's transform record, even to set what it
    // already has: a segment drawn plain keeps none.
    if (!transform().isIdentity())
        setTransform(QTransform());
    if (rotation() != 0)
        setRotation(0);
    if (scale() != 1)
        setScale(1);
    // The scene point serves directly as position in the parent, so the parent is taken to add no
    // shift. The one exception is a grandparent of the DXF kind, whose scene position is
    // subtracted.
    QPointF target = a;
    QGraphicsItem* grand = parentItem() ? parentItem()->parentItem() : nullptr;
    if (grand && ElementKinds::is(grand, TYPE_DXFGRAPHICITEM))
        target -= grand->scenePos();
    setPosNoSignal(target);
    setLine(QLineF(QPointF(0, 0), b - a));
    addLabels();
    updateHandles();
}

void CTipoSegRec::elaboraParallelo(qreal distance, bool along)
{
    QLineF l = getLineaScene();
    // Ordered first, so the side on which the parallel falls does not depend on the direction in
    // which the segment was drawn.
    OrdinaSegmentoCm(l);
    // Qt measures line angles counter-clockwise while y grows downwards, so the angle is reversed:
    // 30 degrees becomes 330. Without along, a quarter turn less makes the shift perpendicular to
    // the line.
    double theta = (360 - l.angle()) * M_PI / 180;
    if (!along)
        theta -= M_PI / 2;
    QPointF a, b;
    PtPolareRadDbl(l.p1(), distance, theta, a);
    PtPolareRadDbl(l.p2(), distance, theta, b);
    // A single undoable step for both ends.
    setP1P2Scene(a, b);
}

// Only the x part of amount counts. The line is set directly, so the caller has to record the
// change.
void CTipoSegRec::espandiRiduci(QPointF amount)
{
    QLineF l = line();
    RiduciEspandiLinea(l, amount.x());
    setLine(l);
    updateHandles();
    updateLabels();
}

// --- grips ---

void CTipoSegRec::handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip)
{
    if (!grip || grip->index() > 1)
        return;
    ScenaDocumento* s = getScene();
    // Also makes getSegToDraw non-null, one of the conditions under which findSnap looks for a
    // perpendicular foot.
    if (s)
        s->setSegToDraw(this);
    QPointF p = mapFromScene(newScenePos);
    // A grip that cannot move, or a segment out of a scene, takes the given position without
    // snapping.
    if (grip->canMove() && s) {
        TipoSelezione kind = kNulla;
        const QPointF snapped = s->aggiustaPunto(snapStart, newScenePos, kind, this, 1);
        p = mapFromScene(snapped);
    }
    // The line changes first; grips, label and markers are then placed from it.
    updateCustomItem(grip->index(), p);
    updateHandles();
    updateLabels();
    updateMarkers();
}

// Replaces one end and keeps the other. Other indices change nothing.
void CTipoSegRec::updateCustomItem(int index, QPointF p)
{
    if (index == 0)
        setLine(QLineF(p, line().p2()));
    else if (index == 1)
        setLine(QLineF(line().p1(), p));
}

// --- snapping ---

bool CTipoSegRec::findSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal eps)
{
    // The kinds of snap are tried in a fixed order: perpendicular foot, ends, midpoint, then the
    // line itself. The first hit wins and sets p and kind together; when the result is false both
    // are as they were.
    ScenaDocumento* s = getScene();
    if (!s)
        return false;
    // The camera and its parts are never snapped to.
    if (qgraphicsitem_cast<cameraItem*>(parentItem()))
        return false;
    // A point outside the pick band is refused at once, so no snap reaches farther than the band,
    // however large eps is.
    if (!shape().contains(mapFromScene(p)))
        return false;
    Documento* win = myDocument();
    if (!win)
        return false;
    const QLineF sl = getLineaScene();

    // One is added because qFuzzyCompare is relative and fails near zero. When start and p
    // coincide there is no direction to be perpendicular.
    const bool differ = !qFuzzyCompare(start.x() + 1, p.x() + 1) || !qFuzzyCompare(start.y() + 1, p.y() + 1);
    if (win->gPOG.aggancioOrtogonale && differ && (s->getPolyToDraw() || s->getSegToDraw())) {
        const QPointF foot = utility::orthogonalProjection(sl, start);
        if (utility::distancePointToLine(p, QLineF(start, foot)) < eps) {
            p = foot;
            kind = kOrthogonal;
            return true;
        }
    }
    if (win->gPOG.aggancioVertici) {
        bool found = false;
        const QPointF a = sl.p1();
        const QPointF b = sl.p2();
        // A square test, not a round one: with eps = 5 an offset of (4, 4) still snaps, though it
        // is 5.66 away.
        if (std::fabs(a.x() - p.x()) < eps && std::fabs(a.y() - p.y()) < eps) {
            p = a;
            kind = kEstremo1;
            found = true;
        }
        // Compared with p as the first test left it, so on a segment shorter than eps the second
        // end wins.
        if (std::fabs(b.x() - p.x()) < eps && std::fabs(b.y() - p.y()) < eps) {
            p = b;
            kind = kEstremo2;
            found = true;
        }
        if (found)
            return true;
    }
    if (win->gPOG.aggancioBaricentro) {
        const QPointF m = 0.5 * sl.p1() + 0.5 * sl.p2();
        if (std::fabs(m.x() - p.x()) < eps && std::fabs(m.y() - p.y()) < eps) {
            p = m;
            kind = kBaricentro;
            return true;
        }
    }
    // Needs no eps: whatever lies in the band and caught nothing better is dropped onto the line.
    // It stands last, because earlier it would hide the ends and the midpoint.
    if (win->gPOG.aggancioAsse && shape().contains(mapFromScene(p))) {
        p = utility::IntersectPerp(sl, p);
        s->setSelectedLine(sl);
        kind = kAsse;
        return true;
    }
    return false;
}

bool CTipoSegRec::findFromSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal eps)
{
    if (parentItem() && qgraphicsitem_cast<cameraItem*>(parentItem()))
        return false;
    Documento* win = myDocument();
    if (!win)
        return false;
    QLineF l = getLineaScene();
    // The angle from this segment to the stroke being drawn, from 0 up to 360 degrees. The
    // parallel tracking below tests it.
    const qreal a = l.angleTo(QLineF(start, p));

    if (win->gPOG.tracciamentoOrtogonale) {
        const QLineF o = utility::orthogonalSegment(l, start);
        if (utility::distancePointToLine(p, o) < eps) {
            kind = kOrthogonal;
            // The line is turned round if needed, so that p lies to its right before the
            // perpendicular point is worked out.
            if (!Destra(p, l))
                l = QLineF(l.p2(), l.p1());
            p = utility::findOrthogonalPoint(l, p, start);
            if (ScenaDocumento* s = getScene()) {
                // If the stroke from start to p meets an element found under p, that meeting point
                // is preferred and the kind changes to match. Otherwise the perpendicular point
                // stands.
                if (auto* element = dynamic_cast<CTipiElementi*>(s->primoAlPick(p, this))) {
                    QPointF hit;
                    if (element->findAttachPoint(start, p, hit)) {
                        p = hit;
                        kind = kAsse;
                    }
                }
            }
            return true;
        }
    }
    if (win->gPOG.tracciamentoParallelo && utility::distancePointToLine(p, l) < eps) {
        const qreal dist = std::hypot(p.x() - start.x(), p.y() - start.y());
        // Within 5 degrees of the segment's direction counts as parallel; the second test covers
        // the wrap, as 357 is only 3 away from 360. The point keeps its distance from start: from
        // (0, 0), p = (100, 3) beside a horizontal line becomes about (100.04, 0).
        if (std::fabs(a) < 5 || std::fabs(a - 360) < 5) {
            p = start + dist * unit(l.p2() - l.p1());
            kind = kAsseTrac;
            return true;
        }
        if (std::fabs(a - 180) < 5) {
            p = start + dist * unit(l.p1() - l.p2());
            kind = kAsseTrac;
            return true;
        }
    }
    return false;
}

bool CTipoSegRec::findAttachPoint(QPointF start, QPointF end, QPointF& out)
{
    QPointF x;
    // Only parallel lines are refused. A meeting point on the extension of either line is accepted
    // too, so the result may lie beyond the ends. On failure out is not touched.
    if (QLineF(start, end).intersects(getLineaScene(), &x) == QLineF::NoIntersection)
        return false;
    out = x;
    return true;
}

// --- queries and conversions ---

QPointF CTipoSegRec::getCenter()
{
    return (getP1Scene() + getP2Scene()) / 2;
}

// A horizontal or vertical segment gives a box with no height or no width, so callers cannot take
// it for a real area.
QRectF CTipoSegRec::getBox()
{
    return QRectF(getP1Scene(), getP2Scene()).normalized();
}

QList<QLineFEx> CTipoSegRec::convertToLines()
{
    return {QLineFEx(getLineaScene(), this)};
}

// The segment itself stays; only the addition of the new one on floor is recorded.
void CTipoSegRec::convertToSegments(CTipoLucRec* floor)
{
    auto* seg = new CTipoSegRec(getLineaScene(), floor, myDocument());
    seg->aggiornaPos();
    seg->setSelectableMovable();
    seg->addLabels();
    seg->addHandles();
    Documento* win = myDocument();
    if (win)
        win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
}

// Divides the segment into n equal portions, either by points on the overlay layer or by new
// segments that replace it. A segment from 0 to 300 with n = 3 gets points at 100 and 200, or
// pieces 0-100, 100-200 and 200-300.
void CTipoSegRec::suddividiInPorzioni(bool asPoints)
{
    Documento* win = myDocument();
    if (!win)
        return;
    const int n = win->gPOF.numPorzioni;
    QLineF l = getLineaScene();
    OrdinaSegmentoCm(l);
    if (asPoints) {
        ScenaDocumento* s = getScene();
        // A single portion has no inner point to mark.
        if (n < 2 || !s)
            return;
        const QPointF step = (l.p2() - l.p1()) / n;
        // The point's addition is markerAdd's own step; the point tool's
        // kind stays the user's.
        for (int i = 1; i < n; ++i) {
            MyPuntoGraphicItem* point = s->markerAdd(win->overlayLayer);
            if (!point)
                return;
            const QPointF at = l.p1() + i * step;
            point->setPos(point->parentItem() ? point->parentItem()->mapFromScene(at) : at);
            point->setMarkerType(attacco);
        }
        return;
    }
    // Fewer than one portion would delete the segment and make nothing.
    if (n < 1)
        return;
    const QPointF step = (l.p2() - l.p1()) / n;
    for (int i = 0; i < n; ++i) {
        // The pieces go to the current layer, which need not be the one this segment lies on.
        auto* piece = new CTipoSegRec(win->currentLayer(), win);
        piece->clone(this);
        piece->setP1Scene(l.p1() + i * step);
        piece->setP2Scene(l.p1() + (i + 1) * step);
        piece->aggiornaPos();
        piece->addHandles();
        piece->setFlag(QGraphicsItem::ItemIsSelectable, true);
        piece->setFlag(QGraphicsItem::ItemIsMovable, true);
        piece->selectItem();
        win->pushUndoCommand(win->scena()->passoAggiungi(piece, piece->scene(), piece->parentItem(), false));
    }
    // Deleted only after the loop, because each pass clones this segment.
    win->pushUndoCommand(win->scena()->passoCancella(this));
}

// Cuts the segment in two and replaces it. False means that nothing was changed: all refusals come
// before the first piece is made.
bool CTipoSegRec::Taglia(QGraphicsItem* parentA, QGraphicsItem* parentB, QLineF cut)
{
    // The cut is brought into item coordinates, where line() lives, so x can serve directly as an
    // end of both pieces.
    QPointF c1 = mapFromScene(cut.p1());
    QPointF c2 = mapFromScene(cut.p2());
    OrdinaEstremiCm(c1, c2);
    QPointF x;
    if (QLineF(c1, c2).intersects(line(), &x) == QLineF::NoIntersection)
        return false;
    // A cut through an end leaves the segment whole: no piece of no length.
    constexpr qreal kPezzoNullo = 0.001;
    if (QLineF(line().p1(), x).length() <= kPezzoNullo || QLineF(x, line().p2()).length() <= kPezzoNullo)
        return false;
    // The side of the cut on which the first end lies decides which parent gets which piece, so
    // each parent collects the pieces of one side.
    const bool right = Destra(getP1Scene(), cut);
    QGraphicsItem* first = right ? parentA : parentB;
    QGraphicsItem* second = right ? parentB : parentA;
    auto* a = new CTipoSegRec(this, first);
    auto* b = new CTipoSegRec(this, second);
    ScenaDocumento* s = getScene();
    const qreal z = s ? s->zValueMassimo() : zValue();
    a->setZValue(z);
    b->setZValue(z);
    a->setLine(QLineF(line().p1(), x));
    b->setLine(QLineF(x, line().p2()));
    // The second piece begins at the cut and not at the copied origin, so its position is moved
    // there. The first one keeps the original's first end and needs no shift.
    b->aggiornaPos();
    const bool inObject = parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem());
    for (CTipoSegRec* piece : {a, b}) {
        // Pieces inside an object get neither grips nor labels.
        if (!inObject) {
            piece->addHandles();
            piece->addLabels();
        }
        piece->setFlag(QGraphicsItem::ItemIsSelectable, true);
        piece->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    Documento* win = myDocument();
    if (win) {
        // Three separate steps: the deletion of the whole, then the addition of each piece.
        win->pushUndoCommand(win->scena()->passoCancella(this));
        win->pushUndoCommand(win->scena()->passoAggiungi(a, a->scene(), a->parentItem(), false));
        win->pushUndoCommand(win->scena()->passoAggiungi(b, b->scene(), b->parentItem(), false));
    }
    if (win) {
        win->selezionaTutto = true;
        for (CTipoSegRec* piece : {a, b}) {
            piece->setFlag(QGraphicsItem::ItemIsSelectable, true);
            piece->setFlag(QGraphicsItem::ItemIsMovable, true);
            piece->setSelected(true);
        }
        win->selezionaTutto = false;
    }
    return true;
}

void CTipoSegRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || tipoDiComputazione() == kNumero || !win->defaultText())
        return;
    auto* text = new CTipoTxtRec(win->defaultText(), parentItem());
    text->setMyDocument(win);
    // A getPixelCm of 50 gives a scale of 2; zero would divide by zero and gives 1.
    const qreal k = win->getPixelCm() != 0 ? 100 / win->getPixelCm() : 1;
    text->setScale(k);
    MyFormatter* f = win->FormatLunghezza();
    text->setPlainText(f->formatReal(line().length()) + QLatin1Char(' ') + f->unitaDiMisuraStr());
    const QRectF r = text->boundingRect();
    // boundingRect does not include the item's scale, so the size is multiplied by it before the
    // text is centred on the line.
    const qreal w = r.width() * k;
    const qreal h = r.height() * k;
    const QPointF m = (line().p1() + line().p2()) / 2;
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(utility::readableAngle(line().angle()));
    t.translate(-w / 2, -h);
    text->setTransform(t);
    // The transform already holds the midpoint in the segment's coordinates. The position adds
    // only where the segment's origin lies, shifted by the text box's scaled corner.
    const QPointF corner = mapToScene(QPointF(r.left() * k, r.top() * k));
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(corner) : corner);
    text->setFlag(QGraphicsItem::ItemIsSelectable, true);
    text->setFlag(QGraphicsItem::ItemIsMovable, true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
}

void CTipoSegRec::copiaProprieta()
{
    // The prototype keeps the look but no geometry, so its line is emptied after the copy. With no
    // prototype there is nothing to empty.
    if (CTipoSegRec* def = copiaNelPrototipo(&Documento::defaultSegment))
        def->setLine(QLineF());
}

void CTipoSegRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win || !win->defaultSegment())
        return;
    CTipoSegRec* def = win->defaultSegment();
    // Pen, line type and thickness index are taken together so that they stay in agreement. The
    // segment's line, position and heights are left alone.
    setPen(def->pen());
    extraValue = def->extraValue;
    m_tipoLineaIndex = def->m_tipoLineaIndex;
    m_spessore = def->m_spessore;
    m_terminatore1 = def->m_terminatore1;
    m_terminatore2 = def->m_terminatore2;
    m_terminatoreSize = def->m_terminatoreSize;
    setOpacity(def->opacity());
    // The end shapes or their size may have changed, so the markers are built again.
    addMarkers();
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// --- graphics item ---

QPainterPath CTipoSegRec::shape() const
{
    // In an image scene the toolkit's own outline is used. Elsewhere a band of constant width on
    // screen makes even a thin line easy to hit.
    ScenaDocumento* s = getScene();
    if (s && s->getType() == kImage)
        return QGraphicsLineItem::shape();
    QPainterPath path;
    path.moveTo(line().p1());
    path.lineTo(line().p2());
    QPainterPathStroker stroker;
    stroker.setWidth(2 * mezzaBanda());
    return stroker.createStroke(path);
}

bool CTipoSegRec::contains(const QPointF& point) const
{
    ScenaDocumento* s = getScene();
    if (!(s && s->getType() == kImage)) {
        // The band reaches half its width from the line, and as far again
        // at its square ends' corners: past half again as much, with room
        // for rounding, a point is outside it. A point asked of a segment
        // mostly lies far from it: a pick in a crowded drawing asks many.
        const QLineF l = line();
        QPointF foot;
        const qreal distance = utility::pointToSegmentProjection(point, l.p1(), l.p2(), foot);
        // With half = 5 a corner of the square end lies 7.07 from the line's end, within the 7.5
        // allowed here, so no point of the band is refused.
        const qreal half = std::fabs(mezzaBanda());
        if (distance
            > 1.5 * half + arrotondamento(std::max(std::fabs(point.x()), std::fabs(point.y())), half))
            return false;
    }
    return QGraphicsLineItem::contains(point);
}

// Half the width of the pick band in item units. The view scale cancels the zoom: pen width 2 at
// scale 0.5 gives 2.75, a band 5.5 wide, which is 11 pixels on screen.
qreal CTipoSegRec::mezzaBanda() const
{
    return (pen().widthF() * 0.5 + 10) * viewScale() / 2;
}

namespace {

// The rectangle path holds, when it is one drawn by addRect.
bool rettangoloDi(const QPainterPath& path, QRectF& r)
{
    // addRect leaves five elements: a move to one corner and four lines, the last returning to the
    // start.
    if (path.elementCount() != 5)
        return false;
    r = path.controlPointRect();
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if ((i == 0) != e.isMoveTo() || (!e.isMoveTo() && !e.isLineTo()))
            return false;
        // Exact comparison is right here, since the bounds were taken from these same points.
        if ((e.x != r.left() && e.x != r.right()) || (e.y != r.top() && e.y != r.bottom()))
            return false;
    }
    return r.isValid();
}

} // namespace

// Settles the clear cases with arithmetic: far away gives false, surely touching gives true. Close
// calls go to the toolkit, which builds the band, so the early answers must err towards leaving
// the question open.
bool CTipoSegRec::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    ScenaDocumento* s = getScene();
    const bool byShape = mode == Qt::IntersectsItemShape || mode == Qt::ContainsItemShape;
    if (!byShape || (s && s->getType() == kImage) || isClipped() || path.isEmpty())
        return QGraphicsLineItem::collidesWithPath(path, mode);
    // A query's rectangle mostly lies well clear of the band or well
    // within it: the band is built only for one near its edges.
    const QLineF l = line();
    const QRectF box = path.controlPointRect();
    const qreal m = std::max({std::fabs(box.left()), std::fabs(box.right()), std::fabs(box.top()),
                              std::fabs(box.bottom()), std::fabs(l.x1()), std::fabs(l.y1()),
                              std::fabs(l.x2()), std::fabs(l.y2())});
    const qreal half = std::fabs(mezzaBanda());
    const qreal slack = arrotondamento(m, half);
    const qreal reach = 1.5 * half + slack;
    // Clips the line to the box widened by more than the band can reach; if nothing of it is left,
    // the two cannot meet.
    if (QLineF cut = l; !utility::tagliaLinea(cut, box.adjusted(-reach, -reach, reach, reach)))
        return false;
    QRectF r;
    // Only an intersection can be confirmed early; containment depends on the whole band. Half
    // must exceed twice the slack, or no margin would remain for the tests below.
    if (mode == Qt::IntersectsItemShape && l.length() > 0 && half > 2 * slack && rettangoloDi(path, r)
        && boundingRect().intersects(r)) {
        // The band holds the points within half its width of the line,
        // square ends and all: a rectangle that holds some of the line, or
        // lies within that reach, meets it.
        QPointF foot;
        const qreal fromCenter = utility::pointToSegmentProjection(r.center(), l.p1(), l.p2(), foot);
        // Centre distance plus half the diagonal bounds the farthest corner: a 2 x 2 rectangle 3
        // away gives 4.41, well inside a half width of 5.5.
        if (fromCenter + QLineF(r.topLeft(), r.bottomRight()).length() / 2 < half - 2 * slack)
            return true;
        // Shrunk by the slack, so a line that only grazes the edge is left to the toolkit.
        const QRectF inner = r.adjusted(2 * slack, 2 * slack, -2 * slack, -2 * slack);
        if (QLineF cut = l; inner.isValid() && utility::tagliaLinea(cut, inner))
            return true;
    }
    return QGraphicsLineItem::collidesWithPath(path, mode);
}

QRectF CTipoSegRec::boundingRect() const
{
    ScenaDocumento* s = getScene();
    // A segment made out of the scene, as an import makes them, measures as
    // its document's scene says while an object is made of it.
    const ScenaDocumento* modi = FormaComune::scenaDiMisura(this, this);
    // During this phase the bounds are the bare line, without pen, halo or label.
    if (modi && modi->stocreandoOggetto())
        return QRectF(line().p1(), line().p2()).normalized();
    if (modi && modi->faseTracRect()) {
        QRectF r = QRectF(line().p1(), line().p2()).normalized();
        // A horizontal or vertical line would have an empty rectangle; a side of at least 0.1
        // keeps it from vanishing in rectangle tests.
        if (std::fabs(r.width()) < 0.1)
            r.setWidth(0.1);
        if (std::fabs(r.height()) < 0.1)
            r.setHeight(0.1);
        return r;
    }
    if (s && s->getType() == kImage)
        return QGraphicsLineItem::boundingRect();
    // The geometry and the pen, the same at every zoom: the scene's index
    // keeps it. The pick band is the scene's queries' business; only the
    // halo of a selected segment is painted that wide.
    QRectF stroke = strokeBounds(line(), pen().widthF());
    // Reads the stored halo state, not isSelected or the current zoom. Qt needs bounds that change
    // only after prepareGeometryChange, and aggiornaAlone makes that call.
    if (m_alone)
        stroke |= strokeBounds(line(), (pen().widthF() * 0.5 + 10) * m_scalaAlone);
    if (m_etichetta && !m_etichetta->area.isNull())
        stroke |= m_etichetta->area;
    return stroke;
}

// Brings the stored halo state in line with the selection and the zoom. Above kMaxConAlone
// selected elements there is no halo, and paint marks the selection by colour instead.
void CTipoSegRec::aggiornaAlone()
{
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    const bool halo =
        isSelected() && s && s->getType() != kImage && win && win->m_list_currentSelection.size() <= kMaxConAlone;
    const qreal scale = halo ? viewScale() : 0;
    if (halo == m_alone && scale == m_scalaAlone)
        return;
    prepareGeometryChange();
    m_alone = halo;
    m_scalaAlone = scale;
    FloorPaintEffect::noteChildChanged(this);
}

// Qt's setLine is not virtual, so this version runs only when called on a CTipoSegRec. A call
// through QGraphicsLineItem skips the floor's bookkeeping and the label.
void CTipoSegRec::setLine(const QLineF& line)
{
    // Drawn over a floor, its old place is its own.
    if (line != this->line())
        FloorPaintEffect::noteOwnPlace(this);
    QGraphicsLineItem::setLine(line);
    // A shown label follows the line it measures.
    if (m_etichetta && !m_etichetta->area.isNull())
        aggiornaAreaEtichetta();
    FloorPaintEffect::noteChildChanged(this);
}

// Hides Qt's setter too: the floor's stored picture has to learn of the new pen.
void CTipoSegRec::setPen(const QPen& pen)
{
    QGraphicsLineItem::setPen(pen);
    FloorPaintEffect::noteChildChanged(this);
}

// The bounds of a stroke of the line, worked out directly: building the
// stroke for every segment is what made large drawings slow. Square caps
// reach half the width past both ends.
void CTipoSegRec::riparaEstremi(CTipiElementi& element, QGraphicsItem& item)
{
    auto* segment = dynamic_cast<QGraphicsLineItem*>(&item);
    if (!segment)
        return;
    // The ends are read in the scene before scale, rotation and transform are cleared, then become
    // the line itself with the position at zero. Read later, they would already have lost their
    // place.
    const QPointF p1 = segment->mapToScene(segment->line().p1());
    const QPointF p2 = segment->mapToScene(segment->line().p2());
    segment->setScale(1);
    segment->setRotation(0);
    segment->setTransform(QTransform());
    element.setPosNoSignal(QPointF(0, 0));
    segment->setLine(QLineF(p1, p2));
    element.updateHandles();
    element.updateLabels();
}

QLineF CTipoSegRec::lineaLetta(const QLineF& line)
{
    // A point becomes a short diagonal of 0.01 each way, so that angle and stroke are defined.
    return line.length() <= kZeroLength ? QLineF(line.p1(), line.p1() + QPointF(0.01, 0.01)) : line;
}

QRectF CTipoSegRec::strokeBounds(const QLineF& l, qreal width)
{
    const qreal vx = l.x2() - l.x1();
    const qreal vy = l.y2() - l.y1();
    // Asked on every pass the toolkit makes over a floor's items: a plain
    // root, unless the square of the length is past what a double holds.
    qreal len = std::sqrt(vx * vx + vy * vy);
    if (!std::isfinite(len))
        len = std::hypot(vx, vy);
    // With no length there is no direction, so the bounds are a square as wide as the stroke.
    if (!(len > 0))
        return QRectF(l.p1() - QPointF(width / 2, width / 2), QSizeF(width, width));
    // The corners of the stroke, its ends pushed out by half the width, lie
    // that far past the line's box on both axes.
    const qreal m = width * 0.5 * (std::fabs(vx) + std::fabs(vy)) / len;
    return QRectF(QPointF(std::min(l.x1(), l.x2()) - m, std::min(l.y1(), l.y2()) - m),
                  QPointF(std::max(l.x1(), l.x2()) + m, std::max(l.y1(), l.y2()) + m));
}

// True means that paint would draw nothing but the line in the returned pen. Whatever paint learns
// to draw besides needs a test here as well. When the result is false, pen is left as given.
bool CTipoSegRec::soloLinea(QPen& pen) const
{
    // The same conditions paint() tests, on the screen's side of each.
    Documento* win = myDocument();
    if (isSelected() || visibileSoloInStampa() || etichettaMostrata())
        return false;
    if (win && (win->scalaStampa() > 1.0 || win->faseCreaImmagine() || win->m_mostraPos))
        return false;
    pen = QGraphicsLineItem::pen();
    return true;
}

void CTipoSegRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    Documento* win = myDocument();
    // Opacity and hints are taken at entry because the branches below change both, and the label
    // needs the originals.
    const qreal opacity = painter->opacity();
    const QPainter::RenderHints hints = painter->renderHints();
    QPen p = pen();
    ScenaDocumento* s = getScene();
    const bool forImage = s && s->getType() == kImage;
    if (isSelected() && !forImage) {
        // With many elements selected only the pen's colour changes, which spares building a band
        // for each.
        if (win && win->m_list_currentSelection.size() > kMaxConAlone) {
            p.setColor(QColor(215, 131, 255));
        } else {
            painter->setPen(QPen(Qt::NoPen));
            painter->setBrush(QColor(30, 30, 30, 25));
            painter->drawPath(shape());
        }
    }
    // Printing takes precedence over making an image: the thickness comes from the index, while an
    // image just widens the pen by its resolution ratio.
    if (win && win->scalaStampa() > 1.0) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        p = penSpessoreStampa(p, m_spessore);
    } else if (win && win->faseCreaImmagine()) {
        p.setWidthF(p.widthF() * win->rapportoRisoluzione());
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(p);
    painter->drawLine(line());
    if (visibileSoloInStampa()) {
        QPen grey(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
        grey.setCosmetic(true);
        painter->setPen(grey);
        // The frame is drawn at full strength even when the segment itself is translucent.
        painter->setOpacity(1);
        painter->drawRect(boundingRect());
    }
    if (win && win->m_mostraPos) {
        painter->setPen(QPen(Qt::magenta));
        painter->drawEllipse(QRectF(-15, -15, 30, 30));
        painter->drawPath(shape());
    }
    if (etichettaMostrata()) {
        // As a label item of its own painted over it: with the floor's
        // opacity, none of the print's hints.
        painter->save();
        painter->setRenderHints(painter->renderHints(), false);
        painter->setRenderHints(hints, true);
        painter->setOpacity(parentItem() ? parentItem()->opacity() : opacity);
        const QString text = testoEtichetta();
        // Combined with the painter's present transform, since the label is placed in item
        // coordinates; replacing it would lose the view and the item's position.
        painter->setTransform(trasformaEtichetta(LabelGraphics::misura(win, text)), true);
        LabelGraphics::dipingiMisura(painter, widget, win, text);
        painter->restore();
    }
}

QVariant CTipoSegRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    FloorPaintEffect::noteChildChange(this, change);
    Documento* win = myDocument();
    // Every change of every item comes here (a million at a drawing's first
    // paint): the scene is looked for only by those that use it.
    if (change == ItemSelectedChange && win) {
        ScenaDocumento* s = getScene();
        const bool selecting = value.toBool();
        // Returning false here refuses the selection, because Qt takes the returned value in place
        // of the requested one. Deselecting is not refused.
        if (selecting) {
            if ((s && s->sceneMode == kZoomWindow)
                || (parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
                || !win->currentStateId(this) || win->mycamera == this)
                return false;
        }
        if (s && !win->selezioneRidisegnataIntera)
            s->grafica()->update(FigliElemento::sceneArea(this));
        win->aggiornaSubito3D = false;
        win->annotaSelezione(this, selecting, kSegmento);
        ShapeGrips::raiseForSelection(this, selecting, m_zPrimaDellaSelezione);
    } else if (change == ItemSelectedHasChanged && win) {
        // The halo comes and goes with the selection, and with it the
        // width of what is painted.
        aggiornaAlone();
        aggiornaAreaEtichetta();
        // Grips are made on being selected. On deselection the scene is only asked to schedule a
        // check of them.
        if (value.toBool())
            maniglieAllaSelezione();
        else if (ScenaDocumento* s = getScene())
            s->programmaControlloManiglie(this);
    } else if (change == ItemPositionHasChanged && m_pressed && win) {
        m_newScenePos = scenePos();
        win->muoviAssieme(this, m_newScenePos - m_lastScenePos);
        m_lastScenePos = m_newScenePos;
    }
    return QGraphicsLineItem::itemChange(change, value);
}

void CTipoSegRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_pressed = true;
    if (win && win->mycamera == this && scene())
        scene()->clearSelection();
    // An unselected segment that the document's current state does not accept ignores the press,
    // so Qt offers it to the items beneath.
    if (win && !isSelected() && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    QGraphicsLineItem::mousePressEvent(event);
    m_pressPoint = event->scenePos();
    // The starting point for the differences itemChange hands to muoviAssieme during the drag.
    m_lastScenePos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoSegRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_pressed)
        return;
    Documento* win = myDocument();
    if (win && !isSelected() && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    QGraphicsLineItem::mouseMoveEvent(event);
}

void CTipoSegRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (win && win->listaSelezionata.size() >= 2) {
        win->restoreMoveLater();
    }
    QGraphicsLineItem::mouseReleaseEvent(event);
    if (scene())
        scene()->update();
    // Compared for equality, so only Shift on its own counts, not Shift with another key.
    if (event->modifiers() == Qt::ShiftModifier) {
        // Its grips take its selection: they stand as items.
        if (isSelected())
            ensureHandles();
        const QList<QGraphicsItem*> children = childItems();
        for (QGraphicsItem* child : children) {
            if (qgraphicsitem_cast<RectHandle*>(child))
                child->setSelected(isSelected());
        }
    }
}

void CTipoSegRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The lambda keeps the bare event pointer, which Qt owns and which is valid only while this
    // handler runs.
    Documento::apriPannello(myDocument(), kSegmentiPanel,
                            [this, event] { QGraphicsLineItem::mousePressEvent(event); });
}

namespace {

// Segments: the record reader and the window's prototype,
// registered in the table of kinds.
const ElementKinds::Registrazione registrazione(
    TYPE_SEGMENTI, &CTipoSegRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultSegment(); },
    &nuovoPrototipoDi<CTipoSegRec>, &CTipoSegRec::riparaEstremi);

} // namespace
