/*
 * Makes the flag that links the two radii of an ellipse undoable, with PropertyCommand reading and
 * applying it through one shared kind.
 */
#include "scene/changecollegamentocommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    // The cast in the reader below is unchecked, so this list must hold only types that are a
    // CTipoEllisseRec.
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoEllisseRec*>(item)->collegaRaggi(); };
    k.field = &ElaboratedItems::boolValue;
    // The flag alone changes, on the prototype as on an element.
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& collega) {
        return w->scene()->changeCollegamentoRaggi(item, collega);
    };
    // The default circle goes through the same reader and applier as a drawn ellipse, so undo
    // restores its flag as well.
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    return k;
}();

} // namespace

ChangeCollegamentoCommand::ChangeCollegamentoCommand(QList<QGraphicsItem*> list, bool collega,
                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, collega, mwin, QObject::tr("Collegamento"), parent)
{
}
