/*
 * Draws, picks, measures and stores a polygon that may be open or closed, split into several
 * contours, smoothed into a curve, and pierced by child polygons that act as holes. The vertices
 * are the source: the curve in m_path and the selection polygon are derived from them and have to
 * be rebuilt when they change. getListPolygon splits the vertices into contours, outlinePath turns
 * those into a path, and shape and paint work from that path. Painting, measuring and saving all
 * take the live holes from holes(). serialize and deserialize walk one record in the same order,
 * so a change to either needs its twin in the other.
 */
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/poligoniclipper.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/nuovoprototipo.h"
#include "elements/tagliobuchi.h"
#include "elements/trattomemorizzato.h"
#include "elements/ctipoquoterec.h"
#include "elements/elementkinds.h"
#include "core/streamio.h"
#include "document/scenadocumento.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipostratigrafia.h"
#include "styles/disegnoriempimenti.h"
#include "core/tracce.h"

namespace {

constexpr qreal kRiservatoDaPunti = 30;
// Records of this series and later carry an opacity after the second z value. Reading it from an
// earlier record would take bytes that belong to the base part.
constexpr int kSerieOpacita = 112;
// Half the pick band on each side of the line, in screen pixels.
constexpr qreal kBandaPick = 10;

// The curve wins over the vertices where there is one, so a smoothed hole is cut and measured
// along what is drawn. The result is in the polygon's own coordinates, and callers map it to the
// parent or to the scene.
QPolygonF flattened(const CTipoSolSpezRec* polygon)
{
    if (polygon->path())
        return polygon->path()->toFillPolygon(QTransform());
    return polygon->polygon();
}

} // namespace

// Builds from bare vertices without setting a document, which is why the methods below test
// myDocument() for null. mz runs parallel to the vertices, one height each, and starts at zero.
CTipoSolSpezRec::CTipoSolSpezRec(const QPolygonF& vertices, QGraphicsItem* parent)
    : RecordElemento(nullptr)
    , QGraphicsPolygonItem(parent)
{
    initDefaults();
    setPolygon(vertices);
    m_selectionPolygon = vertices;
    mz = QVector<qreal>(vertices.size(), 0);
    riservato = kRiservatoDaPunti;
    update();
}

CTipoSolSpezRec::CTipoSolSpezRec(QGraphicsItem* parent, Documento* window)
    : RecordElemento(nullptr)
    , QGraphicsPolygonItem(parent)
{
    initDefaults();
    setMyDocument(window);
    setPen(StileForma::pennaIniziale());
}

// Copies shape, style and slab data, then the live holes if asked. The copy owns its own curve and
// its own hole items, but the stratigraphy and the slab materials are shared pointers to entries
// the source also uses.
CTipoSolSpezRec::CTipoSolSpezRec(CTipoSolSpezRec* source, QGraphicsItem* parent, bool withHoles)
    : RecordElemento(nullptr)
    , QGraphicsPolygonItem(parent)
{
    initDefaults();
    setPolygon(source->polygon());
    setPosNoSignal(source->pos());
    riservato = source->riservato;
    m_selectionPolygon = source->m_selectionPolygon;
    copiaParteComune(*source);
    setPen(source->pen());
    QBrush b = brush();
    b.setTexture(source->brush().texture());
    b.setColor(source->brush().color());
    setBrush(b);
    setTransform(source->transform());
    setZValue(source->zValue());
    setOpacity(source->opacity());
    m_chiuso = source->m_chiuso;
    riferimento = false;
    m_stile = source->m_stile;
    mz = source->mz;
    setMyDocument(source->myDocument());
    m_isHole = source->m_isHole;
    m_isSimple = source->m_isSimple;
    m_arrotonda = source->m_arrotonda;
    m_coeffArrotondamento = source->m_coeffArrotondamento;
    spessoreSolaio = source->spessoreSolaio;
    // Each polygon deletes its m_path, so the copy needs a path of its own. Sharing the pointer
    // would free it twice.
    if (source->m_path)
        m_path = new QPainterPath(*source->m_path);
    quota = source->quota;
    pendenzaSol = source->pendenzaSol;
    getTipoPendenza = source->getTipoPendenza;
    for (int i = 0; i < 3; ++i) {
        m_parteVisibile[i] = source->m_parteVisibile[i];
        m_solaioMat[i] = source->m_solaioMat[i];
    }
    m_smussa = source->m_smussa;
    m_tipo3D = source->tipo3D();
    m_listCountour = source->m_listCountour;
    tipologia = source->tipologia;
    setBordiVisibili(source->bordiVisibili());
    setInvisibileInStampa(source->invisibileInStamoa());
    // A copy that lost these would no longer be the same slab.
    m_stratigrafia = source->m_stratigrafia;
    m_complanare = source->m_complanare;
    setSfondoOpaco(source->sfondoOpaco());
    if (!withHoles)
        return;
    const QList<QGraphicsItem*> children = source->childItems();
    for (QGraphicsItem* child : children) {
        // Inside a constructor type() answers for this class, even when a derived kind is being
        // built. The children copied as holes are therefore those of this class's own kind.
        if (child->type() != type())
            continue;
        auto* hole = static_cast<CTipoSolSpezRec*>(child);
        // A deleted hole is kept only for undo; the copy has no such history.
        if (!hole->deleted())
            new CTipoSolSpezRec(hole, this);
    }
}

void CTipoSolSpezRec::initDefaults()
{
    // Without this flag the toolkit does not tell itemChange about changes of position and
    // transform.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setClasseIFC(QStringLiteral("IfcSlab"));
    setToolTip(tr("Poligono"));
    setInvisibileInStampa(false);
    setVisibileSoloInStampa(false);
}

CTipoSolSpezRec::~CTipoSolSpezRec()
{
    delete m_path;
    m_path = nullptr;
    // Only an item already out of its scene passes its children to liberaElementiFigli. One that
    // still has a scene leaves a trace and returns.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor SolSpe con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// --- style ---

void CTipoSolSpezRec::setTratteggio(int index)
{
    m_stile.setTratteggio(myDocument(), this, index);
}

void CTipoSolSpezRec::setPenSpessore(int index)
{
    m_stile.setPenSpessore(myDocument(), this, index);
}

// Takes style and slab data from the other polygon, and its transform and z, but leaves vertices,
// position, vertex heights and holes as they are.
void CTipoSolSpezRec::copyProperty(CTipoSolSpezRec& other)
{
    m_stile.setSpessore(other.spessore());
    setCodice(other.codice());
    setPen(other.pen());
    QBrush b = brush();
    b.setTexture(other.brush().texture());
    b.setColor(other.brush().color());
    setBrush(b);
    setTransform(other.transform());
    setZValue(other.zValue());
    setChiuso(other.m_chiuso);
    riferimento = false;
    m_stile.setColoreArea(other.coloreArea());
    m_stile.setFill(other.fill());
    m_stile.setIndexFill(myDocument(), other.indexFill(), other.tipoFill());
    m_stile.setFill(other.fill());
    m_isHole = other.m_isHole;
    m_isSimple = other.m_isSimple;
    m_arrotonda = other.m_arrotonda;
    m_coeffArrotondamento = other.m_coeffArrotondamento;
    spessoreSolaio = other.spessoreSolaio;
    m_stile.setTipoLineaIndex(other.tipoLineaIndex());
    quota = other.quota;
    pendenzaSol = other.pendenzaSol;
    getTipoPendenza = other.getTipoPendenza;
    for (int i = 0; i < 3; ++i) {
        m_parteVisibile[i] = other.m_parteVisibile[i];
        m_solaioMat[i] = other.m_solaioMat[i];
    }
    m_smussa = other.m_smussa;
    m_tipo3D = other.tipo3D();
}

// Takes ownership of the path and frees the one before it; null drops the curve. The early return
// matters because passing the current path again would otherwise delete the very object being
// kept. The scene is warned first because boundingRect includes the curve.
void CTipoSolSpezRec::setPath(QPainterPath* p)
{
    if (p == m_path)
        return;
    prepareGeometryChange();
    delete m_path;
    m_path = p;
}

void CTipoSolSpezRec::setChiuso(bool b)
{
    prepareGeometryChange();
    m_chiuso = b;
    // An open curve starts and ends on the end vertices while a closed one runs through edge
    // midpoints, so the stored curve no longer fits once this flag changes.
    if (m_arrotonda)
        createSmothedPath();
}

// --- copies and record ---

QList<CTipoSolSpezRec*> CTipoSolSpezRec::holes() const
{
    QList<CTipoSolSpezRec*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != type())
            continue;
        auto* hole = static_cast<CTipoSolSpezRec*>(child);
        // A deleted hole remains a child so that undo can bring it back, so childItems() alone
        // would still cut, measure and save it.
        if (!hole->deleted())
            out.append(hole);
    }
    return out;
}

void CTipoSolSpezRec::writeStyleIndices(qint32& lineType, qint32& thickness, qint32& fillIndex) const
{
    m_stile.indiciDaScrivere(myDocument(), lineType, thickness, fillIndex);
}

void CTipoSolSpezRec::serialize(QDataStream& out)
{
    const Documento* win = myDocument();
    qint32 lineType = 0, thickness = 0, fillIndex = 0;
    writeStyleIndices(lineType, thickness, fillIndex);
    out << polygon() << pos() << double(riservato) << double(spessoreSolaio) << lineType << thickness
        << m_selectionPolygon << codice() << pen() << brush().color() << m_stile.coloreArea() << transform()
        << double(zValue()) << m_chiuso << m_isHole << m_isSimple << riferimento << fillIndex
        << qint32(m_stile.tipoFill()) << m_arrotonda << double(m_coeffArrotondamento);
    // The reader decides by the same two conditions whether a curve follows. When the polygon is
    // smoothed but has no curve yet, an empty path is written to keep the rest of the record in
    // place.
    if (m_arrotonda && !polygon().isEmpty())
        out << (m_path ? *m_path : QPainterPath());
    out << double(quota) << double(pendenzaSol) << qint32(getTipoPendenza) << m_parteVisibile[0]
        << m_parteVisibile[1] << m_parteVisibile[2] << m_smussa << qint32(m_tipo3D);
    for (const CTipoMateriale* material : m_solaioMat)
        out << StileForma::materialeDaScrivere(win, material);
    StreamIO::writeVector(out, mz);
    // The two flags appear for the second time here, and z again below. The reader has to consume
    // the repeats; for the flags it keeps these later values, for z the first one.
    out << m_isHole << m_isSimple;
    StreamIO::writeVector(out, m_listCountour);
    out << double(zValue()) << double(opacity());

    // One list supplies both the count stored in listaInt and the hole records appended at the
    // end, so the reader's loop finds exactly as many as it was told.
    const QList<CTipoSolSpezRec*> live = holes();
    listaReal.clear();
    // The third entry is a dimension chain's rounding, 0 for any other.
    const auto* dimension = dynamic_cast<const CTipoQuoteRec*>(this);
    listaInt = {tipologia, live.size(), dimension ? dimension->arrotondamento() : 0};
    listaBool = {m_complanare, bordiVisibili(), sfondoOpaco(), invisibileInStamoa(),
                 m_stratigrafia != nullptr};
    listaString.clear();
    CTipiElementi::serialize(out);
    // The index follows the base part only when the fifth entry of listaBool is true, which is how
    // the reader knows to expect it. It is -1 without a document or when the table lacks the
    // entry, and is then read back as no stratigraphy.
    if (m_stratigrafia)
        out << qint32(win ? win->stratigrafia.indexOf(m_stratigrafia) : -1);
    for (CTipoSolSpezRec* hole : live)
        hole->serialize(out);
}

// Reads the fields in the order serialize writes them. Most go to locals and reach the element
// only after the stream and the measures have passed, but vertices, position, vertex heights,
// contour ends and visibility flags are set as they are read. A failed read can thus leave the
// element partly filled, and the caller has to look at the stream's status, as the loop over the
// holes does.
void CTipoSolSpezRec::deserialize(QDataStream& in)
{
    Documento* win = myDocument();
    const bool translated = win && win->salvaApriOggetto;
    QPolygonF vertices, selection;
    QPointF position;
    double reserved = 0, slab = 0, z = 0, k = 0.5, level = 0, slope = 0, z2 = 0;
    qint32 lineType = 0, thickness = 0, fillIndex = 0, fillKind = 0, slopeUnit = 0, solid = 0;
    QString code;
    QPen p;
    QColor brushColour, areaColour;
    QTransform t;
    bool closed = true, hole = false, simple = true, reference = false, smoothed = false;
    if (!StreamIO::readVector(in, static_cast<QVector<QPointF>&>(vertices), 16))
        return;
    in >> position >> reserved >> slab >> lineType >> thickness;
    if (!StreamIO::readVector(in, static_cast<QVector<QPointF>&>(selection), 16))
        return;
    prepareGeometryChange();
    setPolygon(vertices);
    setPosNoSignal(position);
    in >> code;
    if (!StreamIO::readPen(in, p) || !StreamIO::readColor(in, brushColour)
        || !StreamIO::readColor(in, areaColour))
        return;
    in >> t >> z >> closed >> hole >> simple >> reference >> fillIndex >> fillKind >> smoothed >> k;
    if (in.status() != QDataStream::Ok)
        return;
    QPainterPath curve;
    const bool withCurve = smoothed && !vertices.isEmpty();
    if (withCurve && !StreamIO::readPainterPath(in, curve))
        return;
    in >> level >> slope >> slopeUnit >> m_parteVisibile[0] >> m_parteVisibile[1] >> m_parteVisibile[2]
        >> m_smussa >> solid;
    qint32 materials[3] = {0, 0, 0};
    in >> materials[0] >> materials[1] >> materials[2];
    if (!StreamIO::readVector(in, mz, 8))
        return;
    in >> hole >> simple;
    if (!StreamIO::readVector(in, m_listCountour, 4))
        return;
    in >> z2;
    double opacityValue = 1;
    const bool withOpacity = seriesBeingRead() >= kSerieOpacita;
    if (withOpacity)
        in >> opacityValue;
    if (in.status() != QDataStream::Ok)
        return;
    // A hole or outline that is not finite sends the path clipper astray.
    bool curveHolds = true;
    // A cubic piece takes three path elements, so this tests the control points as well as the
    // points on the curve, and stops at the first bad one.
    for (int i = 0; i < curve.elementCount() && curveHolds; ++i)
        curveHolds = StreamIO::misuraValida(QPointF(curve.elementAt(i)));
    if (!StreamIO::verificaMisureElemento(
            in,
            curveHolds && StreamIO::misureValide(vertices) && StreamIO::misureValide(selection)
                && StreamIO::misuraValida(position) && StreamIO::misuraValida(t) && StreamIO::misureValide(mz)
                && StreamIO::misuraValida(slab) && StreamIO::misuraValida(level)
                && StreamIO::misuraValida(slope) && StreamIO::misuraValida(k),
            ElementKinds::nomeTipoSorgente(type())))
        return;

    riservato = reserved;
    spessoreSolaio = slab;
    m_selectionPolygon = selection;
    setCodice(code);
    // A cosmetic pen keeps its width in device pixels at any zoom, whatever the stored pen said.
    p.setCosmetic(true);
    setPen(p);
    setBrush(QBrush(brushColour));
    m_stile.setColoreArea(areaColour);
    setTransform(t);
    setZValue(z);
    m_chiuso = closed;
    m_isHole = hole;
    m_isSimple = simple;
    riferimento = reference;
    m_arrotonda = smoothed;
    m_coeffArrotondamento = k;
    setPath(withCurve ? new QPainterPath(curve) : nullptr);
    quota = level;
    pendenzaSol = slope;
    // Values outside the known ones fall back: any slope unit but percent becomes degrees, and any
    // solid kind but slab or roof becomes the flat one.
    getTipoPendenza = slopeUnit == kPenPercent ? kPenPercent : kPenGradi;
    m_tipo3D = solid == solaio || solid == tetto ? tipoSolido(solid) : dueDim;
    if (withOpacity)
        setOpacity(opacityValue);
    // A record may hold fewer heights than vertices. With 5 vertices and 3 heights two zeros are
    // added, so code that indexes mz by vertex stays in range.
    while (mz.size() < vertices.size())
        mz.append(0);

    const int lineTypes = win ? win->m_listTipoLinea.size() : 0;
    const int thicknesses = win ? win->m_listSpessorePenne.size() : 0;
    // When an object is read through the translation tables, its stored indices are positions in
    // those tables and not in the document's lists. With indiceTipiLinea holding 0, 4, 7, a stored
    // 2 becomes line type 7 and a stored 3 becomes 0. This branch may use win freely, since
    // translated is true only with a document. Without one, both list sizes are 0 and line type
    // and thickness end at 0.
    if (translated) {
        m_stile.setTipoLineaIndex(
            lineType >= 0 && lineType < win->indiceTipiLinea.size() ? win->indiceTipiLinea.at(lineType) : 0);
        m_stile.setSpessore(
            thickness >= 0 && thickness < win->indiceSpessori.size() ? win->indiceSpessori.at(thickness) : 0);
        if (StileForma::indiceFillLetto(win, fillKind, fillIndex))
            m_stile.setIndexFill(win, fillIndex, fillKind);
    } else {
        m_stile.setTipoLineaIndex(lineType < 0 || lineType >= lineTypes ? 0 : lineType);
        m_stile.setSpessore(thickness < 0 || thickness >= thicknesses ? 0 : thickness);
        m_stile.setIndexFill(win, fillIndex, fillKind);
    }
    for (int i = 0; i < 3; ++i) {
        m_solaioMat[i] = nullptr;
        if (!win)
            continue;
        int index = materials[i];
        // The two routes treat a bad index differently. A translated index outside the table
        // leaves no material, while a plain negative one falls back to the first material. An
        // index past the end of the material list gives null on both routes.
        if (translated) {
            if (index < 0 || index >= win->indiceMateriali.size())
                continue;
            index = win->indiceMateriali.at(index);
        } else if (index < 0) {
            index = 0;
        }
        m_solaioMat[i] = win->materiale.value(index, nullptr);
    }

    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);

    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // The lists come from the base read just above and may be shorter than what serialize fills
    // in. A missing entry leaves the element's present value, except that the print flag becomes
    // false and the stratigraphy null.
    if (!listaInt.isEmpty())
        tipologia = qint16(listaInt.at(0));
    if (auto* dimension = dynamic_cast<CTipoQuoteRec*>(this); dimension && listaInt.size() >= 3) {
        const int rounding = listaInt.at(2);
        dimension->setArrotondamento(rounding >= kArrNessuno && rounding <= kArr10 ? rounding : kArrNessuno);
    }
    if (listaBool.size() > 0)
        m_complanare = listaBool.at(0);
    if (listaBool.size() > 1)
        setBordiVisibili(listaBool.at(1));
    if (listaBool.size() > 2)
        setSfondoOpaco(listaBool.at(2));
    setInvisibileInStampa(listaBool.size() > 3 && listaBool.at(3));
    m_stratigrafia = nullptr;
    // The index is consumed even without a document to look it up in, because the hole records
    // start right after it.
    if (listaBool.size() > 4 && listaBool.at(4)) {
        qint32 index = -1;
        in >> index;
        if (win && index >= 0 && index < win->stratigrafia.size())
            m_stratigrafia = win->stratigrafia.at(index);
    }
    // A polygon of one vertex, as a stray click leaves one, is no shape: it
    // is read as deleted, so the document opens and the next save drops it.
    if (type() == Type && vertices.size() == 1) {
        setVisible(false);
        setDeleted(true);
    }
    if (listaInt.size() >= 2 && listaInt.at(1) > 0 && in.status() == QDataStream::Ok) {
        // A hole reads its own holes through this same method, so each level is bracketed by
        // enterNesting and leaveNesting. A failed hole leaves the loop with break and not return,
        // which keeps the pair balanced.
        if (!StreamIO::enterNesting(in))
            return;
        const int count = listaInt.at(1);
        for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            auto* child = new CTipoSolSpezRec(this, win);
            child->deserialize(in);
            if (in.status() != QDataStream::Ok) {
                // The failed hole already belongs to this item through its constructor, so it is
                // detached and deleted here. Holes read before it stay.
                child->setParentItem(nullptr);
                delete child;
                break;
            }
            // Grips come when the hole is selected or pointed at.
            child->setSelectableMovable();
        }
        StreamIO::leaveNesting(in);
    }
}

// --- outlines ---

QVector<QPolygonF> CTipoSolSpezRec::getListPolygon(bool inScene) const
{
    QVector<QPolygonF> out;
    const QPolygonF vertices = polygon();
    // A simple polygon, or one without contour ends, is a single outline, flattened from the curve
    // when smoothed. Otherwise m_listCountour holds the index just past each contour's last
    // vertex: with 10 vertices and ends 4 and 10, the contours are vertices 0 to 3 and 4 to 9.
    // Ends beyond the vertex count are cut off, and contours that come out empty are dropped.
    if (m_isSimple || m_listCountour.isEmpty()) {
        out.append(m_arrotonda && m_path ? m_path->toFillPolygon(QTransform()) : vertices);
    } else {
        int start = 0;
        for (int end : m_listCountour) {
            QPolygonF contour;
            for (int i = std::max(start, 0); i < end && i < vertices.size(); ++i)
                contour.append(vertices.at(i));
            if (!contour.isEmpty())
                out.append(contour);
            start = end;
        }
    }
    if (inScene) {
        for (QPolygonF& poly : out)
            poly = mapToScene(poly);
    }
    return out;
}

// Rounds each corner with a cubic that joins the midpoints of its two edges. Take a closed square
// (0,0), (10,0), (10,10), (0,10) with coefficient 0.5: the curve starts at (5,0) and the first
// piece ends at (10,5), with control points (7.5,0) and (10,2.5). Coefficient 0 gives straight
// cuts between the midpoints, and 1 puts both control points on the vertex.
QPainterPath* CTipoSolSpezRec::createSmothedPath()
{
    const QPolygonF v = polygon();
    const int n = v.size();
    // The start needs a second vertex, so with fewer than two the present curve is left as it is.
    if (n < 2)
        return m_path;
    const qreal k = m_coeffArrotondamento;
    auto* curve = new QPainterPath;
    const QPointF start = m_chiuso ? (v.at(0) + v.at(1)) / 2 : v.at(0);
    curve->moveTo(start);
    QPointF e = start;
    QPointF c = v.at(1);
    for (int i = 2; i < n; ++i) {
        // An open curve must end on its last vertex, so the final piece goes there instead of to
        // the midpoint of the edge.
        const QPointF next = (!m_chiuso && i == n - 1) ? v.at(i) : (c + v.at(i)) / 2;
        curve->cubicTo(e + (c - e) * k, next + (c - next) * k, next);
        e = next;
        c = v.at(i);
    }
    if (m_chiuso) {
        // The loop stops at the midpoint before the last vertex. Two more pieces round that vertex
        // and then the first one, bringing the curve back to its start.
        const QPointF last = v.at(n - 1);
        const QPointF m = (last + v.at(0)) / 2;
        curve->cubicTo(e + (last - e) * k, m + (last - m) * k, m);
        curve->cubicTo(m + (v.at(0) - m) * k, start + (v.at(0) - start) * k, start);
    }
    setPath(curve);
    return m_path;
}

void CTipoSolSpezRec::createSelectionPolygon()
{
    m_selectionPolygon = polygon();
    update();
}

void CTipoSolSpezRec::updateSelectionPolygon()
{
    m_selectionPolygon = polygon();
    update();
}

// Brings what is derived from the vertices back in step with them: the selection polygon, and the
// curve when the polygon is smoothed.
void CTipoSolSpezRec::formaRipristinata()
{
    updateSelectionPolygon();
    if (arrotonda())
        createSmothedPath();
}

QPolygonF CTipoSolSpezRec::getScenePolygon() const
{
    return mapToScene(polygon());
}

QPainterPath CTipoSolSpezRec::outlinePath() const
{
    QPainterPath out;
    // Each contour becomes a closed subpath of its own, so even-odd filling leaves inner contours
    // empty. An open polygon goes in as one polyline through its vertices.
    if (m_chiuso) {
        for (const QPolygonF& poly : getListPolygon(false)) {
            if (poly.isEmpty())
                continue;
            out.addPolygon(poly);
            out.closeSubpath();
        }
    } else {
        out.addPolygon(polygon());
    }
    return out;
}

QPainterPath CTipoSolSpezRec::holesPath() const
{
    QPainterPath out;
    for (const CTipoSolSpezRec* hole : holes()) {
        // A hole is a child item, so mapping to its parent puts it in this polygon's coordinates,
        // where it can be cut from outlinePath's result.
        QPolygonF poly = hole->mapToParent(flattened(hole));
        if (poly.isEmpty())
            continue;
        out.addPolygon(poly);
        out.closeSubpath();
    }
    return out;
}

// Works out area, perimeter, length, centroid and direction together, and stores them in the
// members. Contours and holes are measured in scene coordinates, so any scaling in the transforms
// counts. A simple polygon ignores its child polygons.
void CTipoSolSpezRec::areaPerimetro()
{
    const QVector<QPolygonF> contours = getListPolygon(true);
    const QList<CTipoSolSpezRec*> own = m_isSimple ? QList<CTipoSolSpezRec*>() : holes();
    double perimeter = 0, length = 0;
    bool first = true;
    auto edges = [&](const QPolygonF& poly, bool closed) {
        if (poly.isEmpty())
            return;
        bool clockwise = false;
        QPointF centre;
        double a = 0, p = 0, l = 0;
        utility::areaPerimetro(poly, closed, clockwise, centre, a, p, l);
        // The direction comes from the first contour that has vertices. Its centroid is only
        // provisional and stands just when the filled area turns out to be zero.
        if (first) {
            m_orario = clockwise;
            m_baricentro = centre;
            first = false;
        }
        perimeter += p;
        length += l;
    };
    for (const QPolygonF& poly : contours)
        edges(poly, m_chiuso);
    // With no vertices anywhere the earlier results are left untouched.
    if (first)
        return;
    // The boundary of a hole is boundary too.
    QList<QPolygonF> gaps;
    for (const CTipoSolSpezRec* hole : own) {
        gaps.append(hole->mapToScene(flattened(hole)));
        edges(gaps.last(), true);
    }

    // The area is what the painting fills: the contours even-odd, less the
    // holes.
    ClipperLib::Clipper clipper;
    clipper.AddPaths(PoligoniClipper::aPaths(contours.toList()), ClipperLib::ptSubject, true);
    clipper.AddPaths(PoligoniClipper::aPaths(gaps), ClipperLib::ptClip, true);
    ClipperLib::Paths filled;
    // The clipper runs even without holes, because the union resolves contours that lie inside or
    // across each other. A 10 by 10 contour with a 4 by 4 one inside gives cross sums of 200 and
    // -32, so twice is 168 and the area 84.
    clipper.Execute(gaps.isEmpty() ? ClipperLib::ctUnion : ClipperLib::ctDifference, filled,
                    ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    // Outer rings run one way and gaps the other: signed sums add up.
    double twice = 0, cx = 0, cy = 0;
    for (const QPolygonF& ring : PoligoniClipper::daPaths(filled)) {
        const int n = ring.size();
        for (int i = 0; i < n; ++i) {
            const QPointF a = ring.at(i);
            const QPointF b = ring.at((i + 1) % n);
            const double cross = a.x() * b.y() - b.x() * a.y();
            twice += cross;
            cx += (a.x() + b.x()) * cross;
            cy += (a.y() + b.y()) * cross;
        }
    }
    // The usual centroid divides by six times the signed area, which is three times twice. The
    // sign of the sums cancels in the division, so the rings' direction does not matter, and a
    // zero area would divide by zero.
    if (std::fabs(twice) > 0)
        m_baricentro = QPointF(cx / (3 * twice), cy / (3 * twice));
    m_area = std::fabs(twice) / 2;
    m_perimetro = perimeter;
    m_lunghezza = length;
}

QPointF CTipoSolSpezRec::baricentro()
{
    // Measures afresh at each call, so the answer follows the present vertices; area, perimeter
    // and direction are refreshed along with it.
    areaPerimetro();
    return m_baricentro;
}

// --- graphics item ---

qreal CTipoSolSpezRec::viewScale() const
{
    const Documento* win = myDocument();
    const ScenaDocumento* s = win ? win->scenaInstallata() : nullptr;
    if (!s || s->grafica()->views().isEmpty())
        return 1;
    // The first view's horizontal factor stands for the zoom. A mirrored view with -2 counts as 2,
    // and a factor of 0, as a quarter turn gives, counts as 1 so that shape can divide by it.
    const qreal m11 = s->grafica()->views().first()->transform().m11();
    return m11 != 0 ? std::fabs(m11) : 1;
}

QPainterPath CTipoSolSpezRec::shape() const
{
    const Documento* win = myDocument();
    // In this selection mode the whole interior picks, bounded by the vertices and not by the
    // curve.
    if (win && win->selezioneSenzaClick) {
        QPainterPath area;
        area.addPolygon(polygon());
        area.closeSubpath();
        return area;
    }
    const QPainterPath outline = outlinePath();
    if (win && win->renderOffScreen)
        return outline;
    int index = m_stile.spessore() < 0 ? 0 : m_stile.spessore();
    const CSpessoreLinee* entry = win ? win->m_listSpessorePenne.value(index, nullptr) : nullptr;
    const qreal t = entry ? entry->spessorePixel() : 0;
    QPainterPathStroker stroker;
    // Dividing by the zoom keeps the band the same width on screen. With a 2 pixel pen at zoom 4
    // the stroke is (2 + 10) / 4 = 3 units wide, which shows as 12 pixels.
    stroker.setWidth((t + kBandaPick) / viewScale());
    QPainterPath band = stroker.createStroke(outline);
    // A selected polygon also answers inside its outline, except while the document is in drawing
    // mode.
    if (isSelected() && win && !win->modoDisegno)
        band = band.united(outline);
    return band;
}

QRectF CTipoSolSpezRec::boundingRect() const
{
    // Made out of the scene, as an import makes it: its document's modes.
    const ScenaDocumento* s = FormaComune::scenaDiMisura(this, this);
    if (s && (s->faseTracRect() || s->stocreandoOggetto()))
        return polygon().boundingRect();
    // Geometry and pen, the same at every zoom: picking widens its query.
    QRectF r = polygon().boundingRect();
    // The curve can reach outside the vertices' box, for instance with a smoothing coefficient
    // above 1, and would leave traces behind if the bounds did not include it.
    if (m_path)
        r |= m_path->boundingRect();
    const qreal half = std::max<qreal>(pen().widthF(), 1) / 2;
    return r.adjusted(-half, -half, half, half);
}

// Paints in layers: the white background if asked, the fill or hatch, the outline, then the
// selection tint and the print-only frame. An almost transparent polygon inside a picture skips
// all of these.
void CTipoSolSpezRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    const bool offScreen = win && win->renderOffScreen;
    if (!(opacity() <= 0.05 && win && win->insidePicture)) {
        const QVector<QPolygonF> outlines = getListPolygon(false);
        QPainterPath holes;
        QPainterPath fillArea;
        QPainterPath outline = outlinePath();
        // The holes are cut only from paths the toolkit's clipper can take:
        // a point that is not finite sends it astray.
        bool cut = !m_isSimple;
        if (cut) {
            holes = holesPath();
            if (m_path) {
                fillArea = *m_path;
            } else {
                for (const QPolygonF& poly : outlines) {
                    fillArea.addPolygon(poly);
                    fillArea.closeSubpath();
                }
            }
            cut = FormaComune::percorsoDisegnabile(holes) && FormaComune::percorsoDisegnabile(fillArea)
                  && FormaComune::percorsoDisegnabile(outline);
            // If the paths cannot be clipped, the polygon is drawn whole: with cut false,
            // lessHoles returns each path unchanged.
            if (!cut)
                holes = QPainterPath();
        }
        if (cut && !m_tagli)
            m_tagli = std::make_unique<TaglioBuchi>();
        auto lessHoles = [&](const QPainterPath& path) { return cut ? m_tagli->meno(path, holes) : path; };

        QPen p = pen();
        painter->setPen(p);
        if (sfondoOpaco()) {
            // What lies under a hole stays visible.
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawPath(lessHoles(outline));
        }

        QBrush b(Qt::NoBrush);
        bool typology = false;
        if (CTipoFill* f = m_stile.fill()) {
            const int kind = f->tipo();
            if (kind == diagonali || kind == autocad) {
                painter->save();
                // These patterns are drawn line by line over the contours, so only the clip keeps
                // them out of the holes. Intersecting respects a clip the painter already has, and
                // the save and restore around it bring that one back.
                if (cut)
                    painter->setClipPath(lessHoles(fillArea), Qt::IntersectClip);
                QVector<QPolygonF> inside = outlines;
                if (m_arrotonda && m_path)
                    inside = m_path->toSubpathPolygons(QTransform()).toVector();
                if (kind == diagonali) {
                    drawListPolDiagFill(painter, inside, f, win);
                } else {
                    QPen hatchPen = p;
                    hatchPen.setColor(m_stile.coloreArea());
                    painter->setPen(hatchPen);
                    TracciaCampDiagPolyScalabile(painter, inside, f, win);
                }
                painter->restore();
            } else {
                b = createFillBrush(this, f, m_stile.coloreArea(), win, painter->worldTransform().inverted());
            }
        } else if (tipologia > 0 && win && win->visibiliPolDocfa && m_tipo3D == dueDim) {
            const QColor colour = StileForma::coloreTipologia(tipologia);
            b = QBrush(colour, Qt::CrossPattern);
            const qreal scale = win->scalaStampa();
            // The inverse of the painter's transform cancels the zoom, so the cross pattern's size
            // follows the print scale alone.
            b.setTransform(painter->worldTransform().inverted() * QTransform::fromScale(scale, scale));
            p.setColor(colour);
            typology = true;
        }

        // From here on the outline has its holes cut out. The steps above needed it whole, since
        // lessHoles made their own cut.
        outline = lessHoles(outline);

        if (!typology) {
            if (bordiVisibili()) {
                if (win && win->scalaStampa() > 1) {
                    painter->setRenderHint(QPainter::Antialiasing, true);
                    p = penSpessoreStampa(p, m_stile.spessore());
                } else if (win && win->faseCreaImmagine()) {
                    p.setWidthF(p.widthF() * win->rapportoRisoluzione());
                }
            } else if (offScreen) {
                p = QPen(Qt::NoPen);
            } else {
                // A guide that shows the outline on screen only.
                p = QPen(QColor(50, 50, 50, 100), 0, Qt::DashLine);
            }
        }
        // A selection is painted over and over while it is being made and
        // moved: the outline's stroke is kept meanwhile, for the element's
        // outline and highlight and for its holes'.
        const QGraphicsItem* owner = m_isHole ? parentItem() : nullptr;
        // A hole follows its owner's selection as well as its own. Once neither is selected the
        // stored stroke is dropped, which frees its memory.
        if (isSelected() || (owner && owner->isSelected())) {
            if (!m_tratto)
                m_tratto = std::make_unique<TrattoMemorizzato>();
        } else {
            m_tratto.reset();
        }
        const QPainterPath drawn = m_path ? lessHoles(*m_path) : outline;
        if (m_tratto) {
            m_tratto->disegna(painter, drawn, p, b);
        } else {
            painter->setPen(p);
            painter->setBrush(b);
            painter->drawPath(drawn);
        }

        if (isSelected()) {
            QPen highlight = pen();
            highlight.setCosmetic(true);
            if (!bordiVisibili())
                highlight = offScreen ? QPen(Qt::NoPen) : QPen(QColor(50, 50, 50, 100), 0, Qt::DashLine);
            const QBrush selection(win ? win->m_selectionColor : QColor(100, 100, 100, 50));
            if (type() == CTipoQuoteRec::Type) {
                // A chain shows its pick band, whatever selection is running.
                const bool withoutClick = win && win->selezioneSenzaClick;
                // shape reads this document flag and would return the whole interior instead of
                // the band. It is lowered for this one call and put back, since other elements'
                // picking depends on it too.
                if (win)
                    win->selezioneSenzaClick = false;
                painter->setPen(Qt::NoPen);
                painter->setBrush(selection);
                painter->drawPath(shape());
                if (win)
                    win->selezioneSenzaClick = withoutClick;
            } else if (m_path) {
                painter->setBrush(selection);
                painter->drawPath(*m_path);
                highlight.setWidthF(0);
                painter->setPen(highlight);
                painter->setBrush(Qt::NoBrush);
                painter->drawPath(outline);
            } else {
                // m_tratto exists here because the same isSelected() test created it above. Moving
                // that step below this one would leave a null pointer.
                m_tratto->disegna(painter, outline, highlight, selection);
            }
        }
        // Marks an element that appears only in print with a frame around its bounds, at full
        // opacity so that it shows even on a faint polygon.
        if (visibileSoloInStampa()) {
            QPen grey(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
            grey.setCosmetic(true);
            painter->setPen(grey);
            painter->setBrush(Qt::NoBrush);
            painter->setOpacity(1);
            painter->drawRect(boundingRect());
        }
    }
    // Shows the item's own origin as a circle of radius 15, its pick shape in blue and its bounds
    // in green. It stands outside the opacity test, so it also appears for polygons whose painting
    // was skipped.
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::blue));
        painter->drawEllipse(QRectF(-15, -15, 30, 30));
        painter->drawPath(shape());
        painter->setPen(QPen(Qt::green));
        painter->drawRect(boundingRect());
    }
}

namespace {

// Polygons: the record reader and the window's prototype,
// registered in the table of kinds.
const ElementKinds::Registrazione registrazione(
    TYPE_POLYGON, &CTipoSolSpezRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultPolygon(); },
    &nuovoPrototipoDi<CTipoSolSpezRec>, &CTipiElementi::riparaRicostruendo);

} // namespace
