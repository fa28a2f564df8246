/*
 * Switches the painted background of texts through the scene, for listed texts and the default
 * text alike, and asks for a scene repaint.
 */
#include "scene/changesfondotestocommand.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    // Only this type may be listed, because read casts straight to CTipoTxtRec.
    k.types = {TYPE_TEXT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoTxtRec*>(item)->background(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& on) {
        // A missing scene counts as a refused change: the function returns false without touching
        // the item.
        return w->scene() && w->scene()->changeFontBackgroundItem(item, on);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    k.repaintScene = true;
    return k;
}();

} // namespace

ChangeSfondoTestoCommand::ChangeSfondoTestoCommand(QList<QGraphicsItem*> list, bool on, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, on, mwin, QObject::tr("Sfondo testo"), parent)
{
}
