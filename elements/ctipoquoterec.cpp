// The dimension chain: construction, record, copies, colour and boxes.
#include "elements/ctipoquoterec.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QGraphicsScene>
#include <QTextCursor>
#include <QTextDocument>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/labelgraphics.h"
#include "elements/misurequota.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/nuovoprototipo.h"
#include "elements/testoquota.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

// Records up to this series carry the markers themselves.
constexpr int kSerieMarkerNelRecord = 104;
// A label record (a text record) and a marker record are at least this long.
constexpr qint64 kMinRecordBytes = 16;

// The test takes in both ends, so it relies on asterisco and posizione being the lowest and
// highest marker values. A kind added outside that range would be read back as trattino.
bool markerValido(qint32 kind)
{
    return kind >= asterisco && kind <= posizione;
}

} // namespace

QGraphicsItem* CTipoQuoteRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    // The chain gets its parent and its window before the stream is read, because deserialize
    // hands the window on to each label and marker it reads.
    auto* dimension = new CTipoQuoteRec(parent);
    dimension->setMyDocument(window);
    in >> *dimension;
    // A failed read returns null and leaves nothing behind: the half-read chain is taken off its
    // parent before it is deleted, and the markers and records it already holds go with it.
    if (in.status() != QDataStream::Ok) {
        dimension->setParentItem(nullptr);
        delete dimension;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(dimension, parent);
    // Blocks, objects and the clipboard carry no markers, and a document's
    // own are dropped for these: the same wherever the chain was read.
    const QList<QGraphicsItem*> children = dimension->childItems();
    // Only the children can tell whether markers came with the record, since deserialize makes
    // them for the older series alone. Adding them without this test would double them on a chain
    // from such a record.
    const bool withMarkers = std::any_of(children.cbegin(), children.cend(), [](const QGraphicsItem* child) {
        return child->type() == MyMarkerGraphicItem::Type;
    });
    if (!withMarkers)
        dimension->addMarkers(dimension->marker());
    return dimension;
}

CTipoQuoteRec::CTipoQuoteRec(QGraphicsItem* parent)
    : CTipoSolSpezRec(parent, nullptr)
{
    // The order matters: the common defaults choose asterisco, then the plain ones replace it with
    // trattino and set a black pen.
    applyCommonDefaults();
    applyPlainDefaults();
}

CTipoQuoteRec::CTipoQuoteRec(const QPolygonF& points, QGraphicsItem* parent)
    : CTipoSolSpezRec(points, parent)
{
    applyCommonDefaults();
    applyPlainDefaults();
}

CTipoQuoteRec::CTipoQuoteRec(const QPolygonF& points, QGraphicsItem* parent, Documento* window,
                             tipoModoOperativo mode, double angle)
    : CTipoSolSpezRec(points, parent)
{
    applyCommonDefaults();
    setMyDocument(window);
    // Here the look comes from the window's prototype, not from the plain defaults. Without a
    // window the marker stays the asterisco set by applyCommonDefaults.
    setProjectedPoints(points, mode, angle);
    setChiuso(false);
    applyPrototypeLook(window);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setParentItem(parent);
}

CTipoQuoteRec::CTipoQuoteRec(CTipoSolSpezRec* outline, QGraphicsItem* parent)
    : CTipoSolSpezRec(outline, parent)
{
    applyCommonDefaults();
    Documento* window = parent ? ScenaDocumento::documentoDi(parent->scene()) : nullptr;
    // The parent's scene decides the window, and the outline's own window serves only when there
    // is no parent or its scene gives none.
    if (!window)
        window = outline->myDocument();
    setMyDocument(window);
    const tipoModoOperativo mode = window ? window->modoOperativoQuote : kOrizzontaleVerticale;
    // The user's angle is in degrees counterclockwise, while y grows downwards in the scene, hence
    // the minus sign. For 30 degrees the angle is about -0.52 radians, the direction (0.87, -0.5)
    // points up, and QLineF::angle gives 30 again.
    const double angle = window ? -window->gPOF.angoloTecnigrafoUtente * M_PI / 180 : 0;
    setProjectedPoints(outline->polygon(), mode, angle);
    setChiuso(false);
    setPen(outline->pen());
    setColoreArea(Qt::white);
    applyPrototypeLook(window);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setToolTip(tr("Quota"));
}

CTipoQuoteRec::CTipoQuoteRec(CTipoQuoteRec* source, QGraphicsItem* parent)
    : CTipoSolSpezRec(source, parent)
{
    // The points stay as they are: projecting them with whatever sub-mode
    // is current would collapse a chain drawn along another direction.
    applyCommonDefaults();
    setChiuso(false);
    // Settings are copied after applyCommonDefaults, which would overwrite them. This body makes
    // neither measures nor markers: newclone adds both afterwards, and copiaSenzaVertici gets them
    // from deletePoligonVertex.
    m_font = source->m_font;
    m_trattini = source->m_trattini;
    m_distanzaTesto = source->m_distanzaTesto;
    m_angolo = source->m_angolo;
    m_marker = source->m_marker;
    m_arrotondamento = source->m_arrotondamento;
    setColorItem(source->pen().color());
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setToolTip(tr("Quota"));
}

CTipoQuoteRec::~CTipoQuoteRec()
{
    // A chain still in a scene skips the helper and leaves its children to the QGraphicsItem
    // destructor, which deletes them.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor Quota con scene!";
        return;
    }
    liberaElementiFigli(this);
}

void CTipoQuoteRec::applyCommonDefaults()
{
    m_font = QFont();
    m_trattini = 20;
    m_distanzaTesto = 5;
    m_angolo = 0;
    m_marker = asterisco;
    m_arrotondamento = kArrNessuno;
}

void CTipoQuoteRec::applyPrototypeLook(Documento* window)
{
    // With no window the look stays as the caller left it. The rounding is assigned directly
    // because setArrotondamento would also format the labels again.
    if (!window)
        return;
    CTipoQuoteRec* prototype = window->defaultDimension();
    setColorItem(prototype->pen().color());
    m_arrotondamento = prototype->arrotondamento();
    m_marker = prototype->marker();
}

void CTipoQuoteRec::applyPlainDefaults()
{
    setChiuso(false);
    setColoreArea(Qt::white);
    m_marker = trattino;
    m_arrotondamento = kArrNessuno;
    setColorItem(Qt::black);
    setToolTip(tr("Quota"));
}

// Fixes a base line from the first point in the direction mode gives, then drops each later point
// onto it; the first point never moves. With kOrizzontaleVerticale, (0,0), (4,2), (10,3) has 10
// across against 3 down, so the base is horizontal and the result is (0,0), (4,0), (10,0) with
// direction 0. Fewer than two points come back unchanged.
QPolygonF CTipoQuoteRec::proietta(QPolygonF points, tipoModoOperativo mode, double angle, double& direction)
{
    direction = 0;
    if (points.size() < 2)
        return points;
    const QPointF first = points.first();
    QPointF last = points.last();
    switch (mode) {
    case kOrizzontaleVerticale:
        // The longer extent wins and a tie goes to the vertical: from (0,0) to (5,5) the test is
        // false, so x is taken from the first point.
        if (std::fabs(last.x() - first.x()) > std::fabs(last.y() - first.y()))
            last.setY(first.y());
        else
            last.setX(first.x());
        break;
    case kOrizzontale: last.setY(first.y()); break;
    case kVerticale: last.setX(first.x()); break;
    case kAngoloTecnigrafo: last = first + 1000 * QPointF(std::cos(angle), std::sin(angle)); break;
    // Other modes keep the line from the first to the last point as drawn, so only the points
    // between them move.
    default: break;
    }
    const QLineF base(first, last);
    // A base of no length keeps the points where they are.
    if (base.length() > 0) {
        for (int i = 1; i < points.size(); ++i)
            points[i] = utility::orthogonalProjection(base, points.at(i));
    }
    // QLineF::angle gives degrees counterclockwise, from 0 up to 360, whereas the angle parameter
    // is in radians.
    direction = base.angle();
    return points;
}

void CTipoQuoteRec::setProjectedPoints(const QPolygonF& points, tipoModoOperativo mode, double angle)
{
    double direction = 0;
    const QPolygonF projected = proietta(points, mode, angle, direction);
    setPolygon(projected);
    // mz holds one value per point and is refilled with zeros at the new size. The selection
    // outline is made after setPolygon so that it follows the new points.
    mz = QVector<qreal>(projected.size(), 0);
    createSelectionPolygon();
    m_angolo = direction;
}

void CTipoQuoteRec::setArrotondamento(int kind)
{
    m_arrotondamento = kind;
    updateLabels();
}

// --- record ---

void CTipoQuoteRec::serialize(QDataStream& out)
{
    CTipoSolSpezRec::serialize(out);
    const QList<QGraphicsItem*> children = childItems();
    // The number of markers is written even though the markers themselves are not written here.
    // deserialize reads that field for every series, so dropping it would shift all that follows.
    const auto markers = qint32(std::count_if(children.cbegin(), children.cend(), [](const QGraphicsItem* child) {
        return child->type() == MyMarkerGraphicItem::Type;
    }));
    // The texts are gathered once, so the count written below and the records after it cannot
    // disagree.
    const QVector<TestoQuota> texts = testi();
    // The order is fixed by deserialize: font, text distance, tick size, direction, marker kind,
    // number of labels, number of markers, then the label records and the z value. The casts keep
    // each field's width on the stream independent of the member's type.
    out << m_font << double(m_distanzaTesto) << double(m_trattini) << double(m_angolo) << qint32(m_marker)
        << qint32(texts.size()) << markers;
    for (const TestoQuota& text : texts)
        text.scrivi(out);
    out << double(zValue());
}

QVector<TestoQuota> CTipoQuoteRec::testi() const
{
    // Records and items alike in the order of the children: an older file
    // lists labels as children of a chain that holds its own as records.
    QVector<TestoQuota> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        // The holder of the records is itself a child, so its texts enter the list at the place it
        // has among the children.
        if (child == m_registro)
            out += m_registro->testi();
        else if (child->type() == LabelGraphics::Type)
            out.append(static_cast<LabelGraphics*>(child)->testoQuota());
    }
    return out;
}

QList<LabelGraphics*> CTipoQuoteRec::figliMisure() const
{
    QList<LabelGraphics*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == LabelGraphics::Type)
            out.append(static_cast<LabelGraphics*>(child));
    }
    return out;
}

QList<LabelGraphics*> CTipoQuoteRec::misure() const
{
    // Items are made first, since figliMisure alone finds no label while the measures are held as
    // records. Although const, this call can therefore change the chain's children.
    misureInOggetti();
    return figliMisure();
}

LabelGraphics* CTipoQuoteRec::misura(int i) const
{
    misureInOggetti();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        // The match is on the label's own index, not on its place among the children, and the
        // first match wins.
        if (child->type() == LabelGraphics::Type && static_cast<LabelGraphics*>(child)->index() == i)
            return static_cast<LabelGraphics*>(child);
    }
    return nullptr;
}

void CTipoQuoteRec::deserialize(QDataStream& in)
{
    CTipoSolSpezRec::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    QFont f;
    // These values stand for fields not yet read. Members are assigned only after both counts have
    // been read, so a failure before that leaves the chain's own settings untouched.
    double distance = 5, size = 20, direction = 0, z = 0;
    qint32 kind = trattino, labels = 0, markers = 0;
    if (!StreamIO::readFont(in, f))
        return;
    in >> distance >> size >> direction >> kind;
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(in, StreamIO::misureValide({distance, size, direction}),
                                             ElementKinds::nomeTipoSorgente(type())))
        return;
    if (!StreamIO::readCount(in, labels, kMinRecordBytes)
        || !StreamIO::readCount(in, markers, kMinRecordBytes))
        return;
    m_font = f;
    m_distanzaTesto = distance;
    m_trattini = size;
    m_angolo = direction;
    // A number outside the marker range becomes trattino, so a cast never yields a kind the enum
    // does not name.
    m_marker = markerValido(kind) ? MarkerType(kind) : trattino;

    Documento* win = myDocument();
    QVector<MisureQuota::Misura> measures;
    for (qint32 i = 0; i < labels && in.status() == QDataStream::Ok; ++i) {
        // The label is a temporary with no parent. It is read, laid out and turned into a measure,
        // then destroyed at the end of the pass, so reading a chain leaves no label items behind.
        LabelGraphics label(nullptr);
        label.setMyDocument(win);
        label.deserialize(in);
        // Leaving here drops the measures read so far, because they reach the chain only through
        // tieniRegistrate after the loop.
        if (in.status() != QDataStream::Ok)
            return;
        // The chain's font replaces whatever the label record gave, and it must be in place before
        // the label is laid out and its measure taken.
        label.setFont(m_font);
        laidOutAsRead(label);
        measures.append(MisureQuota::di(label));
    }
    tieniRegistrate(std::move(measures));
    // Later records leave the markers to the item tree, or to the reader.
    if (seriesBeingRead() <= kSerieMarkerNelRecord) {
        for (qint32 i = 0; i < markers && in.status() == QDataStream::Ok; ++i) {
            auto* marker = new MyMarkerGraphicItem(0, m_marker, QPointF(0, 0), this);
            marker->setMyDocument(win);
            marker->deserialize(in);
            if (in.status() != QDataStream::Ok) {
                // The marker became a child on construction, so it is detached before being
                // deleted; those read before it stay with the chain.
                marker->setParentItem(nullptr);
                delete marker;
                return;
            }
            // The negative z puts a marker beneath siblings of higher z, and without the
            // selectable flag a click picks the chain and not its end mark.
            marker->setZValue(-1);
            marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
        }
    }
    in >> z;
    if (in.status() != QDataStream::Ok)
        return;
    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);
    // A dimension never carries a fill and always shows its line.
    setIndexFill(0, undefined);
    setBordiVisibili(true);
}

// --- copies ---

CTipiElementi* CTipoQuoteRec::newclone()
{
    // The copy shares this chain's parent, and its outline is made here because the copying
    // constructor does not make it.
    auto* copy = new CTipoQuoteRec(this, parentItem());
    copy->setMyDocument(myDocument());
    copy->setFlags(flags());
    copy->createSelectionPolygon();
    // Position notices are off while the measures are put in place; the copy's own setting is
    // remembered and given back afterwards.
    const bool sends = copy->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    copy->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    QVector<MisureQuota::Misura> measures;
    // Turns one label into a measure for the copy by way of a temporary twin. Empty labels are
    // left out. The index must be carried over, since it ties a measure to its segment: label 2
    // belongs between points 1 and 2.
    auto twinOf = [&measures, this](LabelGraphics* label) {
        if (label->toPlainText().isEmpty())
            return;
        LabelGraphics twin(label, nullptr);
        twin.setMyDocument(myDocument());
        twin.setPos(label->pos());
        twin.setTextInteractionFlags(Qt::NoTextInteraction);
        twin.setIndex(label->index());
        twin.setScale(1);
        twin.setTransform(label->transform());
        measures.append(MisureQuota::di(twin));
    };
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child == m_registro) {
            // The label made from a record is owned by a temporary that lasts until the end of the
            // whole expression, so the pointer from get() is good for this call only and must not
            // be kept.
            for (const MisureQuota::Misura& measure : m_registro->misure())
                twinOf(m_registro->etichetta(measure).get());
        } else if (child->type() == LabelGraphics::Type) {
            twinOf(static_cast<LabelGraphics*>(child));
        }
    }
    copy->tieniRegistrate(std::move(measures));
    copy->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
    // Markers are made afresh from the kind, not copied from the source's items.
    copy->addMarkers(m_marker);
    return copy;
}

CTipiElementi* CTipoQuoteRec::copiaSenzaVertici(const QVector<int>& vertici)
{
    // The new chain starts with all the points, and the deletion then makes its grips, labels and
    // markers. If fewer than two points would remain, the deletion does nothing and the copy keeps
    // every point.
    auto* copy = new CTipoQuoteRec(this, parentItem());
    copy->setMyDocument(myDocument());
    copy->vertexList = vertici;
    copy->deletePoligonVertex();
    return copy;
}

void CTipoQuoteRec::formaRipristinata()
{
    updateSelectionPolygon();
    updateMarkers();
}

void CTipoQuoteRec::copiaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    win->setTipoCopiaProprieta(type());
    CTipoQuoteRec* prototype = win->defaultDimension();
    // Cloning comes first and the stripping after it, so nothing the clone brings along survives
    // except the look.
    prototype->clone(this);
    // The prototype is never drawn: no geometry and no labels of its own.
    prototype->removeAllLabel();
    prototype->removeAllMarkers();
    prototype->removeHandles();
    prototype->setTransform(QTransform());
    prototype->setScale(1);
    prototype->setRotation(0);
    prototype->setPolygon(QPolygonF());
    prototype->createSelectionPolygon();
    // One z value per point: an empty polygon goes with an empty mz.
    prototype->mz.clear();
}

void CTipoQuoteRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    CTipoQuoteRec* prototype = win->defaultDimension();
    // The direction and the rounding are not taken over, so the chain keeps its own line and its
    // own way of rounding.
    m_font = prototype->m_font;
    m_trattini = prototype->m_trattini;
    m_distanzaTesto = prototype->m_distanzaTesto;
    m_marker = prototype->m_marker;
    setPenSpessore(prototype->spessore());
    setTratteggio(prototype->tipoLineaIndex());
    // The whole pen is set after the width and the dash style, so the prototype's pen has the last
    // word on both.
    setPen(prototype->pen());
    setOpacity(prototype->opacity());
    updateLabels();
    updateMarkers();
}

// --- colour and boxes ---

void CTipoQuoteRec::setColorItem(const QColor& colour)
{
    QPen p = pen();
    p.setColor(colour);
    setPen(p);
    // With false the change reaches every measure, also those whose index matches no segment.
    // Merging the format alters the foreground alone and leaves the fonts in the text as they are.
    perMisura(false, [&colour](LabelGraphics* label) {
        QTextCharFormat format;
        format.setForeground(QBrush(colour));
        QTextCursor cursor(label->document());
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(format);
        // The cursor is handed back without a selection, otherwise the label would show its whole
        // text as selected.
        cursor.clearSelection();
        label->setTextCursor(cursor);
    });
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == MyMarkerGraphicItem::Type)
            static_cast<MyMarkerGraphicItem*>(child)->setPen(p);
    }
}

void CTipoQuoteRec::setPenSpessore(int index)
{
    CTipoSolSpezRec::setPenSpessore(index);
    // The pen is read after the base class has changed the width, so the markers receive the new
    // one.
    const QPen p = pen();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == MyMarkerGraphicItem::Type)
            static_cast<MyMarkerGraphicItem*>(child)->setPen(p);
    }
}

QRectF CTipoQuoteRec::boundingRect() const
{
    const ScenaDocumento* s = FormaComune::scenaDiMisura(this, this);
    // In either of these two scene states the box also takes in the children, such as labels and
    // markers; otherwise the base class decides.
    if (s && (s->faseTracRect() || s->stocreandoOggetto()))
        return selectionPolygon().boundingRect() | childrenBoundingRect();
    return CTipoSolSpezRec::boundingRect();
}

QRectF CTipoQuoteRec::getBox()
{
    QRectF box = mapRectToScene(polygon().boundingRect());
    // Measures held as records have no items to ask, so their holder gives the extent of the
    // texts.
    if (m_registro) {
        const QRectF texts = m_registro->confineTesti();
        if (!texts.isNull())
            box |= texts;
    }
    // figliMisure is used and not misure(), so asking for the box does not turn records into
    // items.
    for (LabelGraphics* label : figliMisure()) {
        if (!label->toPlainText().isEmpty())
            box |= label->getBox();
    }
    return box;
}

namespace {

// Dimension chains: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovaQuota(Documento* window)
{
    auto* def = nuovoPrototipo<CTipoQuoteRec>(window, nullptr);
    def->setFont(QFont(QStringLiteral("Arial"), 9));
    return def;
}

// The object's constructor runs during static initialisation and enters the kind's reader, the way
// to its prototype and the function that makes one, so no other call in this code registers them.
const ElementKinds::Registrazione registrazione(
    TYPE_DIMENSION, &CTipoQuoteRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultDimension(); }, &nuovaQuota);

} // namespace
