/*
 * Reads, records, restores and alters the font of two kinds of text, told apart by a cast to
 * CTipoTxtRec or by the toolkit's type code. What font and registraHtml read into a record comes
 * back through ripristinaFont, while the change functions edit the item directly. These return
 * false, leaving the item alone, when it is of a kind they do not take.
 */
#include "scene/testoregistrato.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "scene/elaborateditems.h"

bool TestoRegistrato::isTestoSemplice(const QGraphicsItem* item)
{
    // The type code must match exactly, so a subclass that answers a type of its own is not a
    // plain text.
    return item && item->type() == QGraphicsTextItem::Type;
}

QFont TestoRegistrato::font(QGraphicsItem* item)
{
    // The element hides the toolkit's getter: it answers before its
    // document is built.
    if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
        return text->font();
    if (isTestoSemplice(item))
        return static_cast<QGraphicsTextItem*>(item)->font();
    return QFont();
}

void TestoRegistrato::registraHtml(QGraphicsItem* item, ElaboratedItems& record)
{
    if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
        record.testo = text->toHtml();
}

void TestoRegistrato::ripristinaFont(Documento* win, QGraphicsItem* item, const ElaboratedItems& old)
{
    if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item)) {
        // With no window the default text cannot be recognised, so the document is restored.
        if (!win || text != win->defaultText())
            text->setHtml(old.testo);
        text->setFont(old.m_font);
    } else if (isTestoSemplice(item)) {
        static_cast<QGraphicsTextItem*>(item)->setFont(old.m_font);
    }
}

bool TestoRegistrato::cambiaFont(Documento* win, QGraphicsItem* item, bool conSemplici,
                                 const std::function<void(QFont&)>& change)
{
    if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item)) {
        // The rich text's own fonts would hide the change.
        if (!win || text != win->defaultText())
            text->annullaHtml();
        QFont f = text->font();
        // change edits a copy; the item takes the result only through setFont.
        change(f);
        text->setFont(f);
        return true;
    }
    if (conSemplici && isTestoSemplice(item)) {
        auto* plain = static_cast<QGraphicsTextItem*>(item);
        QFont f = plain->font();
        change(f);
        plain->setFont(f);
        return true;
    }
    return false;
}

bool TestoRegistrato::cambiaCarattere(QGraphicsItem* item, const QFont& font)
{
    if (!item)
        return false;
    if (item->type() == QGraphicsTextItem::Type) {
        static_cast<QGraphicsTextItem*>(item)->setFont(font);
        return true;
    }
    if (!qgraphicsitem_cast<CTipoTxtRec*>(item) && !qgraphicsitem_cast<LabelGraphics*>(item))
        return false;
    auto* text = static_cast<CTipoTxtRec*>(item);
    text->annullaHtml();
    const QFont current = text->font();
    // Built afresh from the family: only what is copied below survives, and the rest, such as
    // letter spacing, returns to QFont's defaults.
    QFont next(font.family());
    next.setPointSizeF(font.pointSizeF());
    next.setStretch(current.stretch());
    next.setStrikeOut(current.strikeOut());
    next.setStyle(current.style());
    next.setUnderline(current.underline());
    // Weights collapse to two: DemiBold becomes Bold, while Light and Medium become Normal.
    next.setWeight(current.weight() > QFont::Medium ? QFont::Bold : QFont::Normal);
    text->setFont(next);
    return true;
}

bool TestoRegistrato::cambiaFamiglia(QGraphicsItem* item, const QFont& font)
{
    if (isTestoSemplice(item)) {
        auto* plain = static_cast<QGraphicsTextItem*>(item);
        QFont f = plain->font();
        f.setFamily(font.family());
        plain->setFont(f);
        return true;
    }
    auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
    if (!text)
        return false;
    QFont given(font.family());
    // The present size is read before cambiaCarattere drops the rich text and sets the new font.
    given.setPointSizeF(text->font().pointSizeF());
    return cambiaCarattere(text, given);
}
