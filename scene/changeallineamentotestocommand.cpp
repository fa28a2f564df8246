/*
 * Aligns every paragraph of a text and then fixes the text's width to the box it has, as an
 * undoable step. Two kinds of text item go through the same templates, each cast to its own class
 * first. Because the step can flatten paragraphs that differed and replace the old width, it
 * records the whole document as HTML together with the width, and undo puts both back. The default
 * text takes only the alignment, in both directions.
 */
#include "scene/changeallineamentotestocommand.h"

#include <QTextBlockFormat>
#include <QTextCursor>

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/testoregistrato.h"

namespace {

// The element hides the toolkit's cursor and width calls: T picks the pair.
template <typename T>
void allineaTesto(T* text, Qt::Alignment alignment)
{
    // A format holding nothing but the alignment is merged, so the other block properties of each
    // paragraph, such as margins and indents, stay as they were.
    QTextBlockFormat format;
    format.setAlignment(alignment);
    QTextCursor cursor = text->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    // The selection was needed only for the merge; handing the cursor back with it would leave the
    // whole text selected in the item.
    cursor.clearSelection();
    text->setTextCursor(cursor);
}

template <typename T>
void ripristina(T* text, const ElaboratedItems& old)
{
    text->setHtml(old.testo);
    text->setTextWidth(old.realValue);
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    k.read = [](QGraphicsItem* item) {
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
            return int(text->textCursor().blockFormat().alignment());
        // The kind admits two types only, so what is not a CTipoTxtRec is a plain text item. In
        // both branches the value is that of the cursor's paragraph alone, which is why a text
        // with mixed alignments cannot be restored from it.
        return int(static_cast<QGraphicsTextItem*>(item)->textCursor().blockFormat().alignment());
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& alignment) {
        if (!ChangeAllineamentoTestoCommand::allinea(item, Qt::Alignment(alignment)))
            return false;
        // The alignment works inside the box the text has now.
        if (item != w->defaultText()) {
            // Without a set width the toolkit has no room to align a paragraph in. A box 120 wide
            // becomes a wrapping width of 120, so the text keeps its place while its lines move
            // inside it.
            const qreal width = item->boundingRect().width();
            if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
                text->setTextWidth(width);
            else
                static_cast<QGraphicsTextItem*>(item)->setTextWidth(width);
        }
        return true;
    };
    // Paragraphs may have had alignments of their own, and the width was
    // free or another: the document and the width go back whole.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        // The alignment itself is kept in intValue, which leaves testo and realValue free for the
        // HTML and the width. A plain text with no width reports -1, and setting -1 again on undo
        // makes it free once more.
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item)) {
            record.testo = text->toHtml();
            record.realValue = text->textWidth();
        } else {
            auto* plain = static_cast<QGraphicsTextItem*>(item);
            record.testo = plain->toHtml();
            record.realValue = plain->textWidth();
        }
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        // The default text is tested before the casts, since its change was the alignment alone
        // and the recorded alignment is enough to reverse it.
        if (item == w->defaultText())
            ChangeAllineamentoTestoCommand::allinea(item, Qt::Alignment(old.intValue));
        else if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
            ripristina(text, old);
        else if (TestoRegistrato::isTestoSemplice(item))
            ripristina(static_cast<QGraphicsTextItem*>(item), old);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace

ChangeAllineamentoTestoCommand::ChangeAllineamentoTestoCommand(QList<QGraphicsItem*> list,
                                                               Qt::Alignment alignment, Documento* mwin,
                                                               QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, int(alignment), mwin, QObject::tr("Allineamento testo"), parent)
{
}

// Tells the two text classes apart at run time, so it can be called with any item; one that is
// neither is left untouched and gives false. The kind above uses it both to apply and to restore
// the default text.
bool ChangeAllineamentoTestoCommand::allinea(QGraphicsItem* item, Qt::Alignment alignment)
{
    if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
        allineaTesto(text, alignment);
    else if (TestoRegistrato::isTestoSemplice(item))
        allineaTesto(static_cast<QGraphicsTextItem*>(item), alignment);
    else
        return false;
    return true;
}
