/*
 * Keeps a dimension chain's texts as plain records and paints them without leaving label items in
 * the scene. Whenever a text must be drawn, boxed or edited, etichetta makes a short-lived label
 * from its record through rifai, and the label is dropped after use. di goes the other way and
 * reads a label back into a record, so cambia is etichetta, the change, then di. The parent item
 * is the chain, which gives the document and the scene transform. The first paint also measures
 * the labels, so that later paints can skip them when they are too small to show.
 */
#include "elements/misurequota.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"

namespace {

int s_quante = 0;

} // namespace

MisureQuota::Misura MisureQuota::di(LabelGraphics& label)
{
    // The label must still be a child of the chain or stand in its coordinates: confine is taken
    // through mapRectToParent.
    Misura out;
    out.testo = label.testoQuota();
    out.semplice = label.diventaSemplice();
    out.costruito = label.documentoCostruito();
    out.confine = label.mapRectToParent(label.boundingRect());
    out.vuota = label.toPlainText().isEmpty();
    if (out.costruito) {
        const QTextCursor cursor = label.textCursor();
        // Anchor and position are kept apart so that rifai can bring back a selection and its
        // direction, not just a caret.
        out.ancora = cursor.anchor();
        out.cursore = cursor.position();
        out.contenuto = std::make_shared<const QTextDocumentFragment>(label.document());
    }
    return out;
}

MisureQuota::MisureQuota(CTipoQuoteRec* chain, QVector<Misura> measures)
    : QGraphicsItem(chain)
    , m_misure(std::move(measures))
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
    misura();
    ++s_quante;
}

MisureQuota::~MisureQuota()
{
    // The chain's pointer is cleared only while it still names this item, so one already put in
    // its place is left alone.
    --s_quante;
    // Taken away with the chain's other children: it holds them no more.
    if (CTipoQuoteRec* chain = catena(); chain && chain->m_registro == this)
        chain->m_registro = nullptr;
}

int MisureQuota::quante()
{
    return s_quante;
}

CTipoQuoteRec* MisureQuota::catena() const
{
    return qgraphicsitem_cast<CTipoQuoteRec*>(parentItem());
}

QVector<TestoQuota> MisureQuota::testi() const
{
    QVector<TestoQuota> out;
    out.reserve(m_misure.size());
    for (const Misura& measure : m_misure)
        out.append(measure.testo);
    return out;
}

void MisureQuota::rifai(LabelGraphics& label, Misura measure, bool built)
{
    label.riprendiTestoQuota(std::move(measure.testo), measure.semplice);
    // A record that was never built, or whose caller asks for no document, stops here with its
    // text only.
    if (!measure.costruito || !built)
        return;
    label.costruisciDocumento();
    QTextCursor cursor(label.document());
    if (measure.contenuto) {
        // Not a step of the text's own undo.
        QTextDocument* document = label.document();
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        cursor.select(QTextCursor::Document);
        cursor.insertFragment(*measure.contenuto);
        document->setUndoRedoEnabled(undo);
    }
    // The count includes the closing paragraph mark, so the last valid position is one less: a
    // text of 4 characters counts 5 and ends at 4, and a stored cursor of 9 is brought back to 4.
    const int end = cursor.document()->characterCount() - 1;
    // The anchor goes first and the cursor follows with KeepAnchor: anchor 1 and cursor 3 select
    // from 1 to 3 again.
    cursor.setPosition(std::clamp(measure.ancora, 0, end));
    cursor.setPosition(std::clamp(measure.cursore, 0, end), QTextCursor::KeepAnchor);
    label.setTextCursor(cursor);
}

std::unique_ptr<LabelGraphics> MisureQuota::etichetta(const Misura& measure, bool built) const
{
    // Without a parent the label enters neither the chain's children nor the scene, and the caller
    // owns it.
    auto label = std::make_unique<LabelGraphics>(nullptr);
    if (CTipoQuoteRec* chain = catena())
        label->setMyDocument(chain->myDocument());
    rifai(*label, measure, built);
    return label;
}

void MisureQuota::misura()
{
    QRectF whole;
    for (int i = 0; i < m_misure.size(); ++i)
        whole = i == 0 ? m_misure.at(i).confine : whole.united(m_misure.at(i).confine);
    m_confine = whole;
}

void MisureQuota::cambia(const std::function<void(LabelGraphics*)>& change)
{
    // Must come before the records change, since the scene still indexes the item by its old box.
    prepareGeometryChange();
    for (Misura& measure : m_misure) {
        const std::unique_ptr<LabelGraphics> label = etichetta(measure, true);
        // The label lives for this round only: change must not keep the pointer.
        change(label.get());
        measure = di(*label);
    }
    misura();
    // The changed texts may stand higher, so the next paint measures again.
    m_altoMassimo = -1;
    update();
}

QRectF MisureQuota::confineTesti() const
{
    CTipoQuoteRec* chain = catena();
    if (!chain)
        return QRectF();
    // As the toolkit combines a child's place with its parent's.
    const QTransform parent = chain->sceneTransform();
    QRectF out;
    for (const Misura& measure : m_misure) {
        if (measure.vuota)
            continue;
        const std::unique_ptr<LabelGraphics> label = etichetta(measure);
        const QPointF p = label->pos();
        QTransform t = parent.type() <= QTransform::TxTranslate
                           ? QTransform::fromTranslate(parent.dx() + p.x(), parent.dy() + p.y())
                           : QTransform(parent).translate(p.x(), p.y());
        if (!label->transform().isIdentity())
            t = label->transform() * t;
        const QRectF box = t.mapRect(label->boundingRect());
        out = out.isNull() ? box : out.united(box);
    }
    return out;
}

void MisureQuota::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    CTipoQuoteRec* chain = catena();
    if (!chain)
        return;
    const QTransform base = painter->worldTransform();
    const qreal opacity = painter->opacity();
    Documento* document = chain->myDocument();
    // Nothing but the glyphs shows, as a label paints for a chain. No label
    // stands higher on the device than its height in the chain stretched
    // the most the view stretches; a hair over that, so that where a label
    // would tell otherwise by a rounding, it is made and tells.
    if (m_altoMassimo > 0 && !chain->sfondoOpaco() && !(document && document->m_mostraPos)
        && base.type() != QTransform::TxProject
        && CTipoTxtRec::sottoUnPixel(painter, document, m_altoMassimo * utility::stiramento(base) * (1 + 1e-6)))
        return;
    const bool measuring = m_altoMassimo < 0;
    qreal highest = 0;
    bool plain = true;
    // In the order their items stacked: as the chain made them.
    for (const Misura& measure : qAsConst(m_misure)) {
        const std::unique_ptr<LabelGraphics> label = etichetta(measure);
        const QTransform placed = label->sceneTransform();
        painter->save();
        // The label's own placement applies first, then the chain's to the device.
        painter->setWorldTransform(placed * base);
        painter->setOpacity(opacity * label->opacity());
        label->dipingiPer(painter, widget, chain);
        painter->restore();
        if (measuring) {
            plain = plain && label->soloGlifi() && placed.type() != QTransform::TxProject;
            highest = std::max(highest, label->boundingRect().height() * utility::stiramento(placed));
        }
    }
    // Heights of 6 and 4 store 6; a single label that shows more than glyphs stores 0, which turns
    // the early return off.
    if (measuring)
        m_altoMassimo = plain ? highest : 0;
}
