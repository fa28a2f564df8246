/*
 * Trades transform scale against font size for texts, dimension labels and opening labels, keeping
 * the product of the two and so the size seen. The constructor does all the computing and changes
 * no item: it stores the states before and after in three lists, one for texts, one for labels and
 * one for the dimensions' own fonts. Redo and undo replay those lists, so the scale in force when
 * the command was built is the one each redo uses. Dimensions take their font before any label is
 * handled, in both directions.
 */
#include "scene/ricalcolatesticommand.h"

#include <QObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <cmath>
#include <memory>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "scene/testoregistrato.h"

namespace {

// The vertical scale of a transform.
qreal scalaVerticale(const QTransform& t)
{
    // The length of the transformed vertical unit vector, which a rotation does not alter: m21 =
    // -1.2 and m22 = 1.6 give 2.
    return std::sqrt(t.m21() * t.m21() + t.m22() * t.m22());
}

QTransform scalata(QTransform t, qreal r)
{
    // In the item's own coordinates: rotation and position stay.
    t.scale(r, r);
    return t;
}

// Every explicit size of the runs divided by r, their other formats kept.
void scalaDimensioni(QTextDocument* doc, qreal r)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Runs without a size of their own follow the document's default font, which the
            // caller has already changed; giving them one here would fix a size they did not have.
            if (!format.hasProperty(QTextFormat::FontPointSize))
                continue;
            // The format holds nothing but the size, so merging it leaves bold, colour and the
            // rest of the run alone.
            QTextCharFormat size;
            size.setFontPointSize(format.fontPointSize() / r);
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(size);
        }
    }
}

bool daSaltare(qreal r)
{
    // The negated comparison also catches NaN. A ratio equal to 1 within rounding means the item
    // already has its scale, so it gets no record and vuoto() can stay true.
    return !(r > 0) || !std::isfinite(r) || qFuzzyCompare(r, 1.0);
}

} // namespace

RicalcolaTestiCommand::RicalcolaTestiCommand(Documento* win, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_win(win)
{
    setText(QObject::tr("Ricalcolo dimensioni testi"));
    if (!win)
        return;
    // A natural scale of 50 gives f = 0.5, the vertical scale the texts are to end with.
    const qreal f = win->gPOF.scalaNaturale * 0.01;
    // Zero marks a missing pixel density: dimensions and openings are then skipped, as v is a
    // divisor in aggiungiEtichetta, while texts are still handled.
    const qreal v = win->pixelCmLogical() > 0 ? 100 / win->pixelCmLogical() : 0;
    if (!(f > 0))
        return;
    for (CTipoLucRec* floor : qAsConst(win->mainHdl)) {
        if (!floor)
            continue;
        const QList<QGraphicsItem*> children = floor->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() == CTipoTxtRec::Type) {
                auto* text = static_cast<CTipoTxtRec*>(child);
                if (!text->deleted())
                    aggiungiTesto(text, f);
            } else if (child->type() == CTipoQuoteRec::Type && v > 0) {
                auto* quota = static_cast<CTipoQuoteRec*>(child);
                if (quota->deleted())
                    continue;
                const qreal p = quota->font().pointSizeF();
                // dopo starts equal to prima and is overwritten by each label that needs a change,
                // so the dimension ends with the font of the last one recorded.
                Quota record{quota, quota->font(), quota->font()};
                bool changed = false;
                // The compound assignment always makes the call; a short-circuiting || would stop
                // recording labels after the first change.
                for (LabelGraphics* label : quota->misure())
                    changed |= aggiungiEtichetta(label, quota, p, f, v, &record.dopo);
                if (changed)
                    m_quote << record;
            } else if (child->type() == CTipoMurRec::Type && v > 0) {
                auto* wall = static_cast<CTipoMurRec*>(child);
                if (wall->deleted())
                    continue;
                const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
                for (CTipoAperturaRec* opening : openings) {
                    const QList<QGraphicsItem*> labels = opening->childItems();
                    for (QGraphicsItem* item : labels) {
                        if (item->type() != LabelGraphics::Type)
                            continue;
                        auto* label = static_cast<LabelGraphics*>(item);
                        // An opening's label is based on its own font and has no dimension font to
                        // pass the result to, hence the two nulls.
                        aggiungiEtichetta(label, nullptr, label->font().pointSizeF(), f, v, nullptr);
                    }
                }
            }
        }
    }
}

void RicalcolaTestiCommand::aggiungiTesto(CTipoTxtRec* text, qreal f)
{
    const QTransform t = text->transform();
    const qreal s = scalaVerticale(t);
    const qreal p = text->font().pointSizeF();
    if (!(s > 0) || !(p > 0))
        return;
    // With f = 1, a 12 point text at scale 2 gives r = 0.5: the scale becomes 1 and the font 24
    // points, and 2 * 12 equals 1 * 24.
    const qreal r = f / s;
    if (daSaltare(r))
        return;
    Testo record;
    record.item = text;
    record.prima = t;
    record.dopo = scalata(t, r);
    record.fontPrima = text->font();
    record.fontDopo = record.fontPrima;
    record.fontDopo.setPointSizeF(p / r);
    record.htmlPrima = text->toHtml();
    // The runs' own sizes follow the font's, on a copy: nothing changes
    // before the step is done.
    std::unique_ptr<QTextDocument> copy(text->document()->clone());
    // The default font goes in before the HTML is written, since toHtml carries it along with the
    // runs' sizes.
    copy->setDefaultFont(record.fontDopo);
    scalaDimensioni(copy.get(), r);
    record.htmlDopo = copy->toHtml();
    m_testi << record;
}

bool RicalcolaTestiCommand::aggiungiEtichetta(LabelGraphics* label, CTipoQuoteRec* quota, qreal p, qreal f,
                                              qreal v, QFont* font)
{
    const QTransform t = label->transform();
    // Label scales are measured in units of v. With v = 4, f = 1 and a 10 point font, a scale of 2
    // gives q = 0.5 and r = 2: the scale becomes 4 and the font 5 points.
    const qreal q = scalaVerticale(t) / v;
    if (!(q > 0) || !(p > 0))
        return false;
    const qreal r = f / q;
    if (daSaltare(r))
        return false;
    Etichetta record;
    record.label = quota ? nullptr : label;
    record.quota = quota;
    record.indice = label->index();
    record.prima = t;
    record.dopo = scalata(t, r);
    record.fontPrima = label->font();
    record.htmlPrima = label->toHtml();
    record.fontDopo = quota ? quota->font() : label->font();
    record.fontDopo.setPointSizeF(q * p / f);
    if (font)
        *font = record.fontDopo;
    m_etichette << record;
    return true;
}

LabelGraphics* RicalcolaTestiCommand::etichettaDi(const Etichetta& record)
{
    return record.quota ? record.quota->misura(record.indice) : record.label;
}

void RicalcolaTestiCommand::redo()
{
    for (const Testo& record : qAsConst(m_testi)) {
        record.item->setTransform(record.dopo);
        record.item->setFont(record.fontDopo);
        record.item->setHtml(record.htmlDopo);
    }
    // Labels are looked up only after this loop, so each one found is the label its dimension
    // holds with the new font already set.
    for (const Quota& record : qAsConst(m_quote))
        record.quota->setFont(record.dopo);
    const bool inScena = m_win && m_win->scenaGrafica();
    for (const Etichetta& record : qAsConst(m_etichette)) {
        LabelGraphics* label = etichettaDi(record);
        if (!label)
            continue;
        label->setTransform(record.dopo);
        if (inScena)
            TestoRegistrato::cambiaCarattere(label, record.fontDopo);
        else
            label->setFont(record.fontDopo);
        if (record.quota)
            record.quota->updateLabelFont(label);
    }
}

void RicalcolaTestiCommand::undo()
{
    for (const Testo& record : qAsConst(m_testi)) {
        record.item->setTransform(record.prima);
        record.item->setFont(record.fontPrima);
        record.item->setHtml(record.htmlPrima);
    }
    for (const Quota& record : qAsConst(m_quote))
        record.quota->setFont(record.prima);
    // A dimension places its labels for the natural scale in force: the
    // transform it had is put back as it was, not placed again.
    for (const Etichetta& record : qAsConst(m_etichette)) {
        if (LabelGraphics* label = etichettaDi(record)) {
            label->setFont(record.fontPrima);
            // The saved HTML follows the font so that the sizes recorded in its runs are the ones
            // that remain.
            label->setHtml(record.htmlPrima);
            label->setTransform(record.prima);
        }
    }
}
