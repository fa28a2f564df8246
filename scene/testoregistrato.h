#pragma once

#include <functional>

#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsTextItem>

class ElaboratedItems;
class Documento;

// The look of a text as the text commands record and give it back: its
// font and, for a text element, its rich-text document. Texts are text
// elements (CTipoTxtRec) and bare toolkit text items; labels are not
// among them.
class TestoRegistrato
{
public:
    // The type code a bare text item answers, less the user offset, as the
    // property commands list their kinds.
    static constexpr int kTestoSemplice = QGraphicsTextItem::Type - QGraphicsItem::UserType;

    static bool isTestoSemplice(const QGraphicsItem* item);
    static QFont font(QGraphicsItem* item);
    // The document of a text element into the record (its font is the
    // command's own field).
    static void registraHtml(QGraphicsItem* item, ElaboratedItems& record);
    // The recorded font and document back on the item; the window's
    // default text keeps its document, which only carries its alignment.
    static void ripristinaFont(Documento* win, QGraphicsItem* item, const ElaboratedItems& old);
    // Takes the item's font, lets change alter it and sets it back; a text
    // element drops its rich text first unless it is the default text.
    // False for an item of another kind, or a bare text item when
    // conSemplici is false.
    static bool cambiaFont(Documento* win, QGraphicsItem* item, bool conSemplici,
                           const std::function<void(QFont&)>& change);
    // A new family and size for a text or label (a label too here), keeping
    // its style; a bare text item takes the font whole. False for another
    // item.
    static bool cambiaCarattere(QGraphicsItem* item, const QFont& font);
    // The family alone of a text, its size and style kept; false for
    // another item.
    static bool cambiaFamiglia(QGraphicsItem* item, const QFont& font);
};
