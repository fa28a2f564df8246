// The dimension chain's measurement labels and point markers.
#include "core/utility.h"
#include "elements/ctipoquoterec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QTextDocument>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/testoquota.h"

namespace {

// A measure of index 1 .. n - 1 is picked, moved and typed into by itself.
void abilitaMisura(LabelGraphics* label)
{
    label->setFlag(QGraphicsItem::ItemIsSelectable, true);
    label->setFlag(QGraphicsItem::ItemIsMovable, true);
    label->setFlag(QGraphicsItem::ItemIsFocusable, true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace

QString CTipoQuoteRec::testoMisura(double length, const MyFormatter& format, int rounding)
{
    const double f = format.fattoreConversione();
    const int d = format.numeroDecimali();
    // Feet and inches end with an inch mark, not a digit: shown unrounded.
    if (rounding == kArrNessuno || f == 0 || format.unitaDiMisura() == MyFormatter::kpiediFraz)
        return rounding >= kArrNessuno && rounding <= kArr10 ? format.formatReal(length) : QString();
    const double v = length * f;
    if (rounding == kArr5) {
        const double q = std::pow(10.0, d - 1);
        const int r = qRound(2 * v * q);
        return format.formatReal(r * 0.5 / q / f);
    }
    if (rounding == kArr10) {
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

QList<LabelGraphics*> CTipoQuoteRec::etichette() const
{
    QList<LabelGraphics*> out;
    const int n = polygon().size();
    for (LabelGraphics* label : misure()) {
        if (label->index() >= 1 && label->index() <= n - 1)
            out.append(label);
    }
    return out;
}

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

qreal CTipoQuoteRec::scalaEtichette() const
{
    Documento* win = myDocument();
    if (!win || win->pixelCmLogical() <= 0)
        return 1;
    return win->gPOF.scalaNaturale / win->pixelCmLogical();
}

void CTipoQuoteRec::posizionaEtichetta(LabelGraphics* label) const
{
    const QPolygonF p = polygon();
    const int i = label->index();
    const QLineF segment(p.at(i - 1), p.at(i));
    const QPointF m = (segment.p1() + segment.p2()) / 2;
    const qreal a = segment.angle();
    const qreal s = scalaEtichette();
    const QRectF r = label->boundingRect();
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
    if (reads > 91 && reads < 271) {
        const QPointF k(r.x() + r.width() / 2, r.y() + r.height() / 2);
        t.translate(k.x(), k.y());
        t.rotate(180);
        t.translate(-k.x(), -k.y());
    }
    label->setTransform(t);
}

void CTipoQuoteRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
}

void CTipoQuoteRec::addLabels()
{
    removeAllLabel();
    const int n = polygon().size();
    if (path() || n < 2)
        return;
    for (int i = 1; i < n; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(myDocument());
        label->setSelectableMovable();
        label->setIndex(i);
        label->setFont(m_font);
        label->setDefaultTextColor(pen().color());
        label->setFlag(QGraphicsItem::ItemIsSelectable, true);
        label->setFlag(QGraphicsItem::ItemIsMovable, true);
        label->setFlag(QGraphicsItem::ItemIsFocusable, true);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setPlainText(testoSegmento(i));
        posizionaEtichetta(label);
    }
}

void CTipoQuoteRec::updateLabels()
{
    const bool valid = m_arrotondamento >= kArrNessuno && m_arrotondamento <= kArr10;
    for (LabelGraphics* label : etichette()) {
        if (valid)
            label->setPlainText(testoSegmento(label->index()));
        posizionaEtichetta(label);
        label->setSelectableMovable();
    }
}

void CTipoQuoteRec::updateLabelsFixedTxt()
{
    for (LabelGraphics* label : etichette()) {
        posizionaEtichetta(label);
        label->setSelectableMovable();
    }
}

void CTipoQuoteRec::updateLabelsFont()
{
    for (LabelGraphics* label : misure()) {
        label->setSelectableMovable();
        label->setMyDocument(myDocument());
    }
    for (LabelGraphics* label : etichette()) {
        label->setFont(m_font);
        abilitaMisura(label);
        posizionaEtichetta(label);
    }
}

void CTipoQuoteRec::rimettiTesti(const QVector<TestoQuota>& texts)
{
    removeAllLabel();
    const int n = polygon().size();
    // Each keeps its own font and place, as its record has them.
    for (TestoQuota text : texts) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(myDocument());
        label->prendiTestoQuota(std::move(text));
        label->setSelectableMovable();
        if (label->index() >= 1 && label->index() <= n - 1)
            abilitaMisura(label);
    }
}

void CTipoQuoteRec::updateLabelFont(LabelGraphics* label)
{
    if (!label || label->parentItem() != this || !etichette().contains(label))
        return;
    posizionaEtichetta(label);
    label->setSelectableMovable();
}

void CTipoQuoteRec::updateLabelsPosition()
{
    for (LabelGraphics* label : misure())
        label->setPos(0, 0);
    for (LabelGraphics* label : etichette())
        posizionaEtichetta(label);
}

void CTipoQuoteRec::updateLabelsColor()
{
    for (LabelGraphics* label : misure())
        label->setDefaultTextColor(pen().color());
}

// --- markers ---

void CTipoQuoteRec::addMarkers(MarkerType kind)
{
    removeAllMarkers();
    const QPolygonF p = polygon();
    const double t = m_trattini;
    for (int k = 0; k < p.size(); ++k) {
        auto* marker = new MyMarkerGraphicItem(k, kind, p.at(k), this);
        marker->setMyDocument(myDocument());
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
        if (marker->scene())
            marker->scene()->removeItem(marker);
        marker->setParentItem(nullptr);
    }
    for (MyMarkerGraphicItem* marker : qAsConst(markers))
        marker->deleteLater();
}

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
