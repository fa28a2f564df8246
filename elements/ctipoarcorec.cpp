/*
 * Keeps an arc or a sector as a centre, a radius and two angles, and works out its path, fill
 * outline, area and box from them. Painting, picking and bounds use the stored path, so
 * rebuildPath has to follow a change of those numbers; a record and a copy bring their path along
 * instead. Line and fill style sit partly in the pen and brush and partly in m_stile. The record
 * is read in exactly the order it is written, with the flags in a list at its end. The last lines
 * enter the reader and the default arc in the table of kinds.
 */
#include "elements/ctipoarcorec.h"

#include <cmath>

#include <QBuffer>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/nuovoprototipo.h"
#include "document/scenadocumento.h"
#include "styles/ctipofill.h"
#include "styles/disegnoriempimenti.h"
#include "core/tracce.h"

namespace {

// Records of an earlier series hold no opacity, and looking for one would shift the reading of all
// that follows.
constexpr int kSerieOpacita = 112;
// The pick band along the arc, in screen pixels.
constexpr qreal kBandaPick = 15;
constexpr qreal kMargineSpostamento = 10;
// Points taken along the arc, 40 for fills and 200 for measures. With both ends included, 200
// points over 199 degrees lie 1 degree apart.
constexpr int kPuntiRiempimento = 40;
constexpr int kPuntiMisura = 200;

// A NaN or an infinity becomes 0, so that it cannot spread through the geometry.
qreal finito(double v)
{
    return std::isfinite(v) ? v : 0;
}

QPointF finito(QPointF p)
{
    return QPointF(finito(p.x()), finito(p.y()));
}

} // namespace

bool CTipoArcoRec::raggioValido(qreal raggio)
{
    // A NaN fails the first comparison; an infinite radius passes it and is caught by the second.
    return raggio > 0 && std::isfinite(raggio);
}

bool CTipoArcoRec::angoloValido(qreal angolo)
{
    return std::isfinite(angolo);
}

CTipoArcoRec::CTipoArcoRec(QGraphicsItem* parent, Documento* window)
    : QGraphicsPathItem(parent)
    , RecordElemento(nullptr)
{
    initDefaults();
    setMyDocument(window);
    setPen(StileForma::pennaIniziale());
    setClasseIFC(QStringLiteral("IfcMember"));
}

CTipoArcoRec::CTipoArcoRec(const QPainterPath& path, QGraphicsItem* parent)
    : QGraphicsPathItem(path, parent)
    , RecordElemento(nullptr)
{
    initDefaults();
}

// Copies value by value and not through the record, so a property added to the arc has to be added
// here as well.
CTipoArcoRec::CTipoArcoRec(CTipoArcoRec* source, QGraphicsItem* parent)
    : QGraphicsPathItem(parent)
    , RecordElemento(nullptr)
{
    initDefaults();
    setPosNoSignal(source->pos());
    m_angoloIniziale = source->m_angoloIniziale;
    m_angoloFinale = source->m_angoloFinale;
    m_tipoArco = source->m_tipoArco;
    riservato = source->riservato;
    m_radius = source->m_radius;
    m_center = source->m_center;
    setCodice(source->codice());
    setPen(source->pen());
    // The brush's style follows from its texture: a null pixmap leaves it with no pattern.
    QBrush b = brush();
    b.setTexture(source->brush().texture());
    b.setColor(source->brush().color());
    setBrush(b);
    setTransform(source->transform());
    // The path is taken as it stands and not rebuilt, so one that came from a record is handed on
    // unchanged.
    setPath(source->path());
    setZValue(source->zValue());
    setMyDocument(source->myDocument());
    setOpacity(source->opacity());
    m_stile = source->m_stile;
    setClasseIFC(source->classeIFC());
    setTipoDiComputazione(source->tipoDiComputazione());
    setCategoria(source->categoria());
    setInsieme(source->insieme());
    setInvisibileInStampa(source->invisibileInStamoa());
    // A copy that lost these would show differently from its source.
    setBordiVisibili(source->bordiVisibili());
    setSfondoOpaco(source->sfondoOpaco());
    setVisibileSoloInStampa(source->visibileSoloInStampa());
    setBloccato(source->bloccato());
    // Grips are added last, when the path and transform they stand on are in place.
    addHandles();
}

void CTipoArcoRec::initDefaults()
{
    // Without this flag the toolkit sends no notice when the item's position or transform changes.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setToolTip(tr("Arco"));
}

CTipoArcoRec::~CTipoArcoRec()
{
    // An arc still in a scene skips the freeing below; its child items are then deleted by the
    // toolkit's own item destructor.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor arco con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// --- geometry ---

qreal CTipoArcoRec::span() const
{
    // The sweep runs counter-clockwise from the first angle to the last, from 0 up to but not
    // including 360. From 350 to 10 the difference is -340 and the sweep 20; equal angles, or a
    // whole turn, give 0.
    qreal s = m_angoloFinale - m_angoloIniziale;
    s = std::fmod(s, 360);
    if (s < 0)
        s += 360;
    return s;
}

QPointF CTipoArcoRec::puntoAngolo(qreal degrees) const
{
    const qreal a = qDegreesToRadians(degrees);
    // The sine is subtracted because y grows downwards: with the centre at (0, 0) and a radius of
    // 10, 90 degrees is (0, -10), above the centre.
    return QPointF(m_center.x() + m_radius * std::cos(a), m_center.y() - m_radius * std::sin(a));
}

QPolygonF CTipoArcoRec::puntiArco(int n) const
{
    QPolygonF out;
    if (m_tipoArco == settore)
        out.append(m_center);
    // At least two points are made, as the step divides by n - 1. Five points over 90 degrees lie
    // 22.5 apart, both ends included; a sector has its centre in front of them, so it returns one
    // point more than asked.
    n = std::max(n, 2);
    const qreal s = span();
    for (int i = 0; i < n; ++i)
        out.append(puntoAngolo(m_angoloIniziale + s * i / (n - 1)));
    return out;
}

QPainterPath CTipoArcoRec::canonicalPath() const
{
    const QRectF square(m_center.x() - m_radius, m_center.y() - m_radius, 2 * m_radius, 2 * m_radius);
    QPainterPath p;
    // Moving to the arc's start first keeps arcTo from drawing a line to it from the path's
    // origin.
    p.arcMoveTo(square, m_angoloIniziale);
    const QPointF start = p.currentPosition();
    p.arcTo(square, m_angoloIniziale, span());
    if (m_tipoArco == settore) {
        p.lineTo(m_center);
        p.lineTo(start);
    }
    return p;
}

void CTipoArcoRec::rebuildPath()
{
    setPath(canonicalPath());
}

// Tells whether the transform leaves the circle round and unturned: equal scales and no shear or
// rotation. Scales of 2 and 2 pass, 2 and 3 do not, nor does a mirror of -1 and 1. Callers use it
// to choose between exact formulas and sampled points.
bool CTipoArcoRec::isArc() const
{
    const QTransform t = transform();
    const qreal a = std::fabs(t.m11());
    const qreal b = std::fabs(t.m22());
    return std::min(a, b) >= std::fabs(t.m11() - t.m22()) * 1e12 && std::fabs(t.m12()) <= 1e-12
           && std::fabs(t.m21()) <= 1e-12;
}

void CTipoArcoRec::areaPerimetro()
{
    // Measured on points mapped to the scene, so a stretched arc counts as it is seen. Chords
    // stand for the curve, which makes the result a close approximation.
    const QPolygonF points = mapToScene(puntiArco(kPuntiMisura));
    bool clockwise = false;
    QPointF centroid;
    double a = 0, p = 0, l = 0;
    utility::areaPerimetro(points, true, clockwise, centroid, a, p, l);
    m_area = std::fabs(a);
    m_perimetro = p;
}

QPointF CTipoArcoRec::getCenter()
{
    // A round arc answers with its circle's centre, which may lie off the drawn curve; a stretched
    // or turned one with the centroid of its sampled outline.
    if (isArc())
        return mapToScene(m_center);
    bool clockwise = false;
    QPointF centroid;
    double a = 0, p = 0, l = 0;
    utility::areaPerimetro(mapToScene(puntiArco(kPuntiRiempimento)), true, clockwise, centroid, a, p, l);
    return centroid;
}

QRectF CTipoArcoRec::getBox()
{
    // The arc's own extent: its ends, the circle's extremes it passes, and a
    // sector's centre; the chord alone would miss the bulge.
    QPolygonF points;
    if (isArc()) {
        points << startPoint() << endPoint();
        const qreal s = span();
        for (int k = 0; k < 4; ++k) {
            // How far the extreme at 90 * k lies past the start, going counter-clockwise. For an
            // arc from 45 to 135 the sweep is 90: the extreme at 90 lies 45 on and is added, while
            // the one at 0 lies 315 on and is left out.
            qreal d = std::fmod(90.0 * k - m_angoloIniziale, 360);
            if (d < 0)
                d += 360;
            if (d <= s)
                points << puntoAngolo(90.0 * k);
        }
        if (m_tipoArco == settore)
            points << m_center;
    } else {
        points = puntiArco(kPuntiMisura);
    }
    return mapToScene(points).boundingRect().normalized();
}

// --- style ---

void CTipoArcoRec::setTratteggio(int index)
{
    m_stile.setTratteggio(myDocument(), this, index);
}

void CTipoArcoRec::setPenSpessore(int index)
{
    m_stile.setPenSpessore(myDocument(), this, index);
}

// --- copies and record ---

void CTipoArcoRec::serialize(QDataStream& out)
{
    qint32 lineType = 0, thickness = 0, fillIndex = 0;
    m_stile.indiciDaScrivere(myDocument(), lineType, thickness, fillIndex);
    // The order and types here are the record's layout and have to match deserialize step by step.
    // The casts fix the numbers as doubles whatever qreal is.
    out << pos() << double(m_angoloIniziale) << double(m_angoloFinale) << double(riservato)
        << double(m_radius) << m_center << codice() << pen();
    StreamIO::writeImage(out, brush().texture().toImage());
    out << brush().color() << m_stile.coloreArea() << double(opacity()) << lineType << thickness << transform() << path()
        << double(zValue()) << fillIndex << qint32(m_stile.tipoFill());

    // The lists are emptied and filled just before the base class writes them, so nothing left
    // from an earlier use gets in.
    listaReal.clear();
    listaInt.clear();
    listaString.clear();
    // The reader finds these flags by position and accepts a shorter list, so a new flag goes at
    // the end.
    listaBool = {m_tipoArco == arco, bordiVisibili(), sfondoOpaco(), invisibileInStamoa()};
    CTipiElementi::serialize(out);
}

void CTipoArcoRec::deserialize(QDataStream& in)
{
    // Defaults blocks written before arcs were built hold only the absent
    // mark in the arc's slots; no arc record starts so (its x would be a
    // NaN). The element keeps what it has.
    if (QIODevice* device = in.device(); device && device->peek(4) == QByteArray(4, '\xff')) {
        // Peeking took nothing off the stream; the mark is read here so that the next record
        // starts in the right place.
        qint32 absent = 0;
        in >> absent;
        return;
    }
    Documento* win = myDocument();
    // Everything up to the fill's indices is read into locals, so a record that breaks off or
    // fails the checks before the first assignment leaves the arc as it was.
    QPointF position, centre;
    double start = 0, end = 0, reserved = 0, r = 0;
    QString code;
    QPen p;
    QPixmap texture;
    QColor brushColour, areaColour;
    in >> position >> start >> end >> reserved >> r >> centre >> code;
    if (!StreamIO::readPen(in, p))
        return;
    if (!StreamIO::readPixmap(in, texture) || !StreamIO::readColor(in, brushColour)
        || !StreamIO::readColor(in, areaColour))
        return;
    double opacityValue = 1;
    const bool withOpacity = seriesBeingRead() >= kSerieOpacita;
    if (withOpacity)
        in >> opacityValue;
    qint32 lineType = 0, thickness = 0, fillIndex = 0, fillKind = 0;
    QTransform t;
    QPainterPath drawn;
    double z = 0;
    in >> lineType >> thickness >> t;
    if (in.status() != QDataStream::Ok || !StreamIO::readPainterPath(in, drawn))
        return;
    in >> z >> fillIndex >> fillKind;
    if (in.status() != QDataStream::Ok)
        return;
    if (!StreamIO::verificaMisureElemento(in,
                                          StreamIO::misuraValida(position) && StreamIO::misuraValida(centre)
                                              && StreamIO::misureValide({start, end, reserved, r, z})
                                              && StreamIO::misuraValida(t),
                                          ElementKinds::nomeTipoSorgente(type())))
        return;

    setPosNoSignal(finito(position));
    m_angoloIniziale = finito(start);
    m_angoloFinale = finito(end);
    riservato = finito(reserved);
    m_radius = finito(r);
    m_center = finito(centre);
    setCodice(code);
    // A cosmetic pen keeps its width in screen pixels at any zoom, whatever the record says.
    p.setCosmetic(true);
    setPen(p);
    QBrush b;
    b.setTexture(texture);
    b.setColor(brushColour);
    m_stile.setColoreArea(areaColour);
    // The opacity is not among the measures checked above, so a value that is not finite is caught
    // here. A record without one leaves the arc's present opacity.
    if (withOpacity)
        setOpacity(finito(opacityValue));
    setBrush(b);

    m_stile.leggiIndiciLinea(win, lineType, thickness);
    setTransform(utility::sanitizeTransform(t));
    prepareGeometryChange();
    setPath(drawn);

    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);

    // The index has to be accepted for this window's fills before it is set. With a negative or
    // refused index the arc keeps the fill it has.
    if (fillIndex >= 0 && StileForma::indiceFillLetto(win, fillKind, fillIndex))
        m_stile.setIndexFill(win, fillIndex, fillKind);

    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Flags missing from a short list keep their present value, apart from the last one, which is
    // set to false.
    if (listaBool.size() > 0)
        m_tipoArco = listaBool.at(0) ? arco : settore;
    if (listaBool.size() > 1)
        setBordiVisibili(listaBool.at(1));
    if (listaBool.size() > 2)
        setSfondoOpaco(listaBool.at(2));
    setInvisibileInStampa(listaBool.size() > 3 && listaBool.at(3));
}

// --- graphics item ---

qreal CTipoArcoRec::viewScale() const
{
    const Documento* win = myDocument();
    const QGraphicsScene* s = scene();
    // An arc not yet in a scene is measured by its window's view. Where there is no view, or its
    // scale is next to nothing, 1 is returned, so shape can divide by the result.
    if (!s && win)
        s = win->scenaGrafica();
    if (!s || s->views().isEmpty())
        return 1;
    const QTransform v = s->views().first()->transform();
    // Taking both terms keeps the scale right in a turned view: at 90 degrees and a zoom of 2, m11
    // is 0 and m12 is 2 in size.
    const qreal len = std::hypot(v.m11(), v.m12());
    return len > 1e-12 ? len : 1;
}

QRectF CTipoArcoRec::boundingRect() const
{
    QRectF r = path().boundingRect();
    if (m_tipoArco == settore)
        r |= QRectF(m_center, QSizeF(0, 0));
    // Half the stroke falls outside the path, and a pen thinner than 1 counts as 1: a width of 4
    // adds 2 on each side.
    const qreal half = std::max<qreal>(pen().widthF(), 1) / 2;
    r.adjust(-half, -half, half, half);
    const Documento* win = myDocument();
    if (win && win->m_movingHandle)
        r.adjust(-kMargineSpostamento, -kMargineSpostamento, kMargineSpostamento, kMargineSpostamento);
    return r;
}

QPainterPath CTipoArcoRec::shape() const
{
    // Dividing by the view's scale keeps the pick band equally wide on screen: at a zoom of 0.5
    // the 15 pixels are 30 units.
    return FormaComune::presaContorno(this, path(), kBandaPick / viewScale());
}

void CTipoArcoRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    const QPen kept = pen();
    // An almost invisible arc is left out of a picture but is still painted elsewhere.
    if (!(opacity() <= 0.05 && win && win->insidePicture)) {
        // The white ground goes down first, so that the fill and the border lie over it.
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawPath(path());
        }
        QPen p = kept;
        if (win && win->scalaStampa() > 1) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            p = penSpessoreStampa(p, m_stile.spessore());
        } else if (win && win->faseCreaImmagine()) {
            p.setWidthF(p.widthF() * win->rapportoRisoluzione());
        }
        painter->setPen(p);

        QBrush b(Qt::NoBrush);
        if (CTipoFill* f = m_stile.fill()) {
            // These two kinds of fill draw their lines straight into the sampled outline, between
            // a save and a restore because they change the painter. The others come back as a
            // brush for the drawPath below.
            const QPolygonF inside = puntiArco(kPuntiRiempimento);
            if (f->tipo() == diagonali) {
                painter->save();
                drawListPolDiagFill(painter, inside, f, win);
                painter->restore();
            } else if (f->tipo() == autocad) {
                painter->save();
                QPen hatch = p;
                hatch.setColor(m_stile.coloreArea());
                painter->setPen(hatch);
                TracciaCampDiagPolyScalabile(painter, inside, f, win);
                painter->restore();
            } else {
                b = createFillBrush(this, f, m_stile.coloreArea(), win, painter->worldTransform().inverted());
            }
        }

        // An arc with hidden borders still gets a faint dashed line, so it can be found and picked
        // on the plan; off-screen drawing leaves the line out.
        if (!bordiVisibili())
            p = win && win->renderOffScreen ? QPen(Qt::NoPen)
                                            : QPen(QColor(50, 50, 50, 100), 0, Qt::DashLine);
        painter->setPen(p);
        painter->setBrush(b);
        painter->drawPath(path());

        if (visibileSoloInStampa()) {
            QPen grey(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
            grey.setCosmetic(true);
            painter->setPen(grey);
            painter->setBrush(Qt::NoBrush);
            // The frame is drawn at full opacity, so it shows even round an arc that is nearly
            // transparent.
            painter->setOpacity(1);
            painter->drawRect(boundingRect());
        }
    }
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::magenta));
        painter->drawEllipse(QRect(QPoint(-15, -15), QPoint(14, 14)));
        painter->drawPath(shape());
        painter->setPen(QPen(Qt::blue));
        painter->drawRect(boundingRect());
    }
    setPen(kept);
}

// --- property copy ---

void CTipoArcoRec::copiaProprieta()
{
    copiaNelPrototipo(&Documento::defaultArcPat);
}

// Takes over line, brush, fill and opacity from the default arc; the centre, radius and angles are
// not touched.
void CTipoArcoRec::incollaProprieta()
{
    Documento* win = myDocument();
    CTipoArcoRec* def = win ? win->defaultArcPat() : nullptr;
    if (!def || def == this)
        return;
    setPen(def->pen());
    QBrush b = brush();
    b.setTexture(def->brush().texture());
    b.setColor(def->brush().color());
    setBrush(b);
    // A default with no fill clears this arc's own, so pasting can also take a fill away.
    if (def->fill())
        setIndexFill(def->indexFill(), def->tipoFill());
    else
        setIndexFill(0, undefined);
    setOpacity(def->opacity());
}

namespace {

// Arcs: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovoArco(Documento* window)
{
    auto* def = nuovoPrototipo<CTipoArcoRec>(window, nullptr, window);
    def->setPenSpessore(1);
    return def;
}

// Built during static initialisation, this object enters the kind in the table by its constructor
// alone, with no call to it from elsewhere in this file.
const ElementKinds::Registrazione registrazione(
    TYPE_ARC, &CTipoArcoRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultArcPat(); }, &nuovoArco);

} // namespace
