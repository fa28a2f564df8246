/*
 * Turns the underline of texts on or off as an undoable step. The new value is a bool, but the
 * whole font is read and recorded, together with the HTML of the text, and undo goes through the
 * TestoRegistrato functions.
 */
#include "scene/changeunderlinecommand.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "scene/testoregistrato.h"

namespace {

const PropertyCommand<bool, QFont>::Kind kind = [] {
    PropertyCommand<bool, QFont>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    k.read = TestoRegistrato::font;
    k.field = &ElaboratedItems::m_font;
    // Without a scene this gives false and leaves the text as it is.
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& underline) {
        return w->scene() && w->scene()->changeFontUnderlineItem(item, underline);
    };
    k.recordMore = TestoRegistrato::registraHtml;
    k.restore = TestoRegistrato::ripristinaFont;
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace

ChangeUnderlineCommand::ChangeUnderlineCommand(QList<QGraphicsItem*> list, bool underline, Documento* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<bool, QFont>(kind, list, underline, mwin,
                                   underline ? QObject::tr("Sottolineato") : QObject::tr("Non sottolineato"),
                                   parent)
{
}
