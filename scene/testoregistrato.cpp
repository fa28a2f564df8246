#include "scene/testoregistrato.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/elaborateditems.h"

bool TestoRegistrato::isTestoSemplice(const QGraphicsItem* item)
{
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
