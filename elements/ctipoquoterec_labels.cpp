// The dimension chain's measurement labels and point markers.
#include "core/utility.h"
#include "elements/ctipoquoterec.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsScene>
#include <QTextDocument>

#include "document/documento.h"
#include "document/scenadocumento.h"
#include "core/myformatter.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/misurequota.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/testoquota.h"

namespace {

// A measure of index 1 .. n - 1 is picked, moved and typed into by itself.
void abilitaMisura(LabelGraphics* label)
{
    label->setFlag(QGraphicsItem::ItemIsSelectable, true);
    label->setFlag(QGraphicsItem::ItemIsMovable, true);
    label->setFlag(QGraphicsItem::ItemIsFocusable, true);
    // Typing starts switched off. misureInUso counts any other interaction flag as a measure in
    // use, so a label made with one would keep the whole chain from going back to records.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace

// Converts the length to the display unit with f, rounds it there, then divides by f again,
// because formatReal is given unconverted lengths. A rounding mode outside the known ones gives an
// empty string.
QString CTipoQuoteRec::testoMisura(double length, const MyFormatter& format, int rounding)
{
    const double f = format.fattoreConversione();
    const int d = format.numeroDecimali();
    // Feet and inches end with an inch mark, not a digit: shown unrounded.
    if (rounding == kArrNessuno || f == 0 || format.unitaDiMisura() == MyFormatter::kpiediFraz)
        return rounding >= kArrNessuno && rounding <= kArr10 ? format.formatReal(length) : QString();
    // f cannot be 0 here, the test above has already returned, so the divisions by f below are
    // defined.
    const double v = length * f;
    if (rounding == kArr5) {
        // Rounds to half a unit of the last decimal but one. With d = 2 and v = 3.27, q is 10, 2 *
        // v * q is 65.4, r is 65 and the value shown is 3.25.
        const double q = std::pow(10.0, d - 1);
        const int r = qRound(2 * v * q);
        return format.formatReal(r * 0.5 / q / f);
    }
    if (rounding == kArr10) {
        // Rounds to ten units of the last decimal. With d = 2 and v = 3.27, r is 33 and 3.30 is
        // cut to 3.3; with d = 1, r is 3 and 3.0 loses its digit and then its separator; with d =
        // 0, 327 becomes 330 and nothing is cut.
        const double q = std::pow(10.0, d);
        const int r = qRound(v * q / 10);
        QString text = format.formatReal(10 * r / q / f);
        // The last digit is always 0: dropped, with a separator left bare.
        if (d > 0) {
            text.chop(1);
            if (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(',')))
                text.chop(1);
        }
        return text;
    }
    return QString();
}

// Label i measures the stretch from point i - 1 to point i, so with 4 points the indexes 1, 2 and
// 3 pass and 0 and 4 do not. posizionaEtichetta reads both points unchecked: its callers test this
// first or loop over the same range.
bool CTipoQuoteRec::diUnTratto(const LabelGraphics& label) const
{
    return label.index() >= 1 && label.index() <= polygon().size() - 1;
}

// Needs i between 1 and the last point's index. Without a document or a length format the text
// falls back to the plain length with two decimals, and the chain's rounding is not applied.
QString CTipoQuoteRec::testoSegmento(int i) const
{
    const QPolygonF p = polygon();
    const double length = QLineF(p.at(i - 1), p.at(i)).length();
    Documento* win = myDocument();
    MyFormatter* format = win ? win->FormatLunghezza() : nullptr;
    if (!format)
        return QString::number(length, 'f', 2);
    return testoMisura(length, *format, m_arrotondamento);
}

// The factor from the label's own units to those of the chain. It falls back to 1 without a
// document or with a pixelCmLogical that is not positive, which would spoil the division.
qreal CTipoQuoteRec::scalaEtichette() const
{
    Documento* win = myDocument();
    if (!win || win->pixelCmLogical() <= 0)
        return 1;
    return win->gPOF.scalaNaturale / win->pixelCmLogical();
}

// Builds the transform that lays a label along its segment. Each QTransform call acts before the
// earlier ones, so a point of the label is scaled first, then shifted, turned and moved to the
// midpoint m: read the calls from the bottom up. The middle of the box's lower edge ends
// m_distanzaTesto away from the line.
void CTipoQuoteRec::posizionaEtichetta(LabelGraphics* label) const
{
    const QPolygonF p = polygon();
    const int i = label->index();
    const QLineF segment(p.at(i - 1), p.at(i));
    const QPointF m = (segment.p1() + segment.p2()) / 2;
    const qreal a = segment.angle();
    const qreal s = scalaEtichette();
    const QRectF r = label->boundingRect();
    // QLineF angles grow counter-clockwise while rotate() turns clockwise on screen, hence the
    // minus sign. The extra 180 puts the text on the other side of the line: for a segment running
    // right, 0 places it above and 180 below.
    const qreal theta = orarioPoligono() ? 180 - a : -a;
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(theta);
    // The box's own corner counts: a text's box starts a little off its origin.
    t.translate(-(r.x() + r.width() / 2) * s, -m_distanzaTesto - (r.y() + r.height()) * s);
    t.scale(s, s);
    // Turned about its own centre when it would read right to left or
    // upside down, on either side of the line and after any edit.
    const qreal reads = normalizeAngle(-theta, 0, 360);
    // The limits sit one degree past the vertical, so 90 is kept and 270 is turned to 90: vertical
    // texts read upwards whichever way the segment was drawn. A slightly imprecise 90.5 is treated
    // like 90.
    if (reads > 91 && reads < 271) {
        const QPointF k(r.x() + r.width() / 2, r.y() + r.height() / 2);
        t.translate(k.x(), k.y());
        t.rotate(180);
        t.translate(-k.x(), -k.y());
    }
    // Replaces the former transform and leaves pos() alone, so the offset of a label dragged by
    // hand survives a new layout.
    label->setTransform(t);
}

// Clears the measures in both their forms, the label items and the holder of records. The pointer
// goes back to null because other methods test it to know whether records exist.
void CTipoQuoteRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
    delete m_registro;
    m_registro = nullptr;
}

// Takes the list by value, so it may have been gathered from the very labels and records that are
// deleted here. An empty list leaves no holder at all.
void CTipoQuoteRec::tieniRegistrate(QVector<MisureQuota::Misura> measures)
{
    removeAllLabel();
    if (!measures.isEmpty())
        m_registro = new MisureQuota(this, std::move(measures));
}

// Turns the held records into live label items that can be picked and typed into; registraMisure
// goes the other way.
void CTipoQuoteRec::misureInOggetti() const
{
    if (!m_registro)
        return;
    auto* self = const_cast<CTipoQuoteRec*>(this);
    // Every measure made anew in the order of the children, labels an older
    // file listed among them too: new items stack after the others.
    const QVector<MisureQuota::Misura> measures = self->misureInOrdine();
    delete m_registro;
    FigliElemento::removeChildLabels(self);
    for (const MisureQuota::Misura& measure : measures) {
        auto* label = new LabelGraphics(self);
        label->setMyDocument(myDocument());
        // The record has to be put back before diUnTratto looks at the label's index, which
        // decides whether it can be handled by itself.
        MisureQuota::rifai(*label, measure);
        label->setSelectableMovable();
        if (diUnTratto(*label))
            abilitaMisura(label);
    }
    // Held as records again once they are not used.
    if (ScenaDocumento* s = self->getScene())
        s->programmaControlloManiglie(self);
}

// childItems() comes in stacking order, and the holder's records are inserted where the holder
// stands, so the measures keep their order when their form changes. Markers and other children are
// passed over.
QVector<MisureQuota::Misura> CTipoQuoteRec::misureInOrdine()
{
    QVector<MisureQuota::Misura> measures;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child == m_registro)
            measures += m_registro->misure();
        else if (child->type() == LabelGraphics::Type)
            measures.append(MisureQuota::di(*static_cast<LabelGraphics*>(child)));
    }
    return measures;
}

// A single label that is selected, focused, holding the mouse or open for typing is enough, since
// turning it into a record would delete it under the user's hand. The scene may be null when the
// chain is in none.
bool CTipoQuoteRec::misureInUso() const
{
    const QList<LabelGraphics*> labels = figliMisure();
    const QGraphicsScene* s = scene();
    return std::any_of(labels.cbegin(), labels.cend(), [s](LabelGraphics* label) {
        return label->isSelected() || label->hasFocus() || (s && s->mouseGrabberItem() == label)
               || label->textInteractionFlags() != Qt::NoTextInteraction;
    });
}

// All or nothing: one label in use keeps every label as an item. With no label items there is
// nothing to convert.
void CTipoQuoteRec::registraMisure()
{
    if (figliMisure().isEmpty() || misureInUso())
        return;
    // The records it holds already keep their place among the items.
    tieniRegistrate(misureInOrdine());
}

// Applies one change to the measures whichever form they have. Both parts run, because label items
// can stand beside the holder. With inRange set, labels that belong to no segment are left out.
void CTipoQuoteRec::perMisura(bool inRange, const std::function<void(LabelGraphics*)>& change)
{
    auto each = [this, inRange, &change](LabelGraphics* label) {
        if (!inRange || diUnTratto(*label))
            change(label);
    };
    if (m_registro)
        m_registro->cambia(each);
    for (LabelGraphics* label : figliMisure())
        each(label);
}

void CTipoQuoteRec::addLabels()
{
    removeAllLabel();
    const int n = polygon().size();
    if (path() || n < 2)
        return;
    QVector<MisureQuota::Misura> measures;
    for (int i = 1; i < n; ++i) {
        // A local label without parent or scene, used just to lay the measure out; what is kept is
        // the record taken from it.
        LabelGraphics label(nullptr);
        label.setMyDocument(myDocument());
        label.setSelectableMovable();
        label.setIndex(i);
        label.setFont(m_font);
        label.setDefaultTextColor(pen().color());
        abilitaMisura(&label);
        label.setPlainText(testoSegmento(i));
        // Font and text must be set by now, because the label is centred by its bounding box.
        posizionaEtichetta(&label);
        measures.append(MisureQuota::di(label));
    }
    tieniRegistrate(std::move(measures));
}

void CTipoQuoteRec::updateLabels()
{
    // With an unknown rounding mode testoMisura gives an empty string, so the present text is kept
    // and the label is just placed again.
    const bool valid = m_arrotondamento >= kArrNessuno && m_arrotondamento <= kArr10;
    perMisura(true, [this, valid](LabelGraphics* label) {
        if (valid)
            label->setPlainText(testoSegmento(label->index()));
        posizionaEtichetta(label);
        label->setSelectableMovable();
    });
}

// Places the labels again without rewriting them, so a text typed by hand is kept, where
// updateLabels would replace it.
void CTipoQuoteRec::updateLabelsFixedTxt()
{
    perMisura(true, [this](LabelGraphics* label) {
        posizionaEtichetta(label);
        label->setSelectableMovable();
    });
}

void CTipoQuoteRec::updateLabelsFont()
{
    perMisura(false, [this](LabelGraphics* label) { laidOutAsRead(*label); });
}

// Labels outside the segment range get the document and the flags but keep their own font and
// place. For the others the font comes before the placing, which depends on the box.
void CTipoQuoteRec::laidOutAsRead(LabelGraphics& label) const
{
    label.setSelectableMovable();
    label.setMyDocument(myDocument());
    if (diUnTratto(label)) {
        label.setFont(m_font);
        abilitaMisura(&label);
        posizionaEtichetta(&label);
    }
}

void CTipoQuoteRec::rimettiTesti(const QVector<TestoQuota>& texts)
{
    // Each keeps its own font and place, as its record has them.
    QVector<MisureQuota::Misura> measures;
    measures.reserve(texts.size());
    for (const TestoQuota& text : texts) {
        LabelGraphics label(nullptr);
        label.setMyDocument(myDocument());
        // A temporary copy is handed over, so the caller's list is left as it was.
        label.prendiTestoQuota(TestoQuota(text));
        measures.append(MisureQuota::di(label));
    }
    tieniRegistrate(std::move(measures));
}

// Centres one label again after its box has changed. A null label, one of another parent or one
// without a segment is ignored.
void CTipoQuoteRec::updateLabelFont(LabelGraphics* label)
{
    if (!label || label->parentItem() != this || !diUnTratto(*label))
        return;
    posizionaEtichetta(label);
    label->setSelectableMovable();
}

// Drops the offsets made by dragging: pos() goes back to 0 and the transform alone places the
// label again.
void CTipoQuoteRec::updateLabelsPosition()
{
    perMisura(false, [this](LabelGraphics* label) {
        label->setPos(0, 0);
        if (diUnTratto(*label))
            posizionaEtichetta(label);
    });
}

void CTipoQuoteRec::updateLabelsColor()
{
    const QColor colour = pen().color();
    perMisura(false, [&colour](LabelGraphics* label) { label->setDefaultTextColor(colour); });
}

// --- markers ---

void CTipoQuoteRec::addMarkers(MarkerType kind)
{
    removeAllMarkers();
    const QPolygonF p = polygon();
    const double t = m_trattini;
    // The marker's index is the index of its point, which updateMarkers relies on to find it
    // again.
    for (int k = 0; k < p.size(); ++k) {
        auto* marker = new MyMarkerGraphicItem(k, kind, p.at(k), this);
        marker->setMyDocument(myDocument());
        // Centred on the marker's origin, which lies on the point: with m_trattini at 6 the square
        // runs from -3 to 3 both ways.
        marker->setRect(QRectF(-t / 2, -t / 2, t, t));
        marker->setPen(pen());
        // Under the line, as the markers a record carries.
        marker->setZValue(-1);
    }
}

void CTipoQuoteRec::removeAllMarkers()
{
    QList<MyMarkerGraphicItem*> markers;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == MyMarkerGraphicItem::Type)
            markers.append(static_cast<MyMarkerGraphicItem*>(child));
    }
    for (MyMarkerGraphicItem* marker : qAsConst(markers)) {
        // Done before the parent is cleared: setParentItem(nullptr) alone would leave the marker
        // in the scene as a top-level item.
        if (marker->scene())
            marker->scene()->removeItem(marker);
        marker->setParentItem(nullptr);
    }
    // Deletion waits for the event loop, so a marker whose own event led here stays valid until
    // that event is over.
    for (MyMarkerGraphicItem* marker : qAsConst(markers))
        marker->deleteLater();
}

// Moves the existing markers and neither makes nor removes any: one whose index is past the last
// point stays where it is. The chain's flag is restored to its earlier value, not just switched
// on.
void CTipoQuoteRec::updateMarkers()
{
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const QPolygonF p = polygon();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != MyMarkerGraphicItem::Type)
            continue;
        auto* marker = static_cast<MyMarkerGraphicItem*>(child);
        if (marker->index() >= 0 && marker->index() < p.size())
            marker->setPosNoSignal(p.at(marker->index()));
    }
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

// --- relabelling after a change of units ---

void CTipoQuoteRec::aggiornaQuote(Documento* window)
{
    if (!window)
        return;
    for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
        if (floor && !floor->deleted())
            aggiornaQuoteItem(floor);
    }
}

// Rewrites an item that has length labels, or goes down through one that holds such items; any
// other item ends the descent. The element is reached by dynamic_cast because QGraphicsItem is a
// separate base.
void CTipoQuoteRec::aggiornaQuoteItem(QGraphicsItem* item)
{
    if (ElementKinds::hasTrait(item, ElementKinds::LengthLabels)) {
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            element->updateLabels();
        item->update();
    } else if (ElementKinds::hasTrait(item, ElementKinds::HoldsLengthLabels)) {
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children)
            aggiornaQuoteItem(child);
    }
}
