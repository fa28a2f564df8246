/*
 * Makes the flag that links the two sides of a rectangle undoable, with PropertyCommand reading
 * and applying it through one shared kind.
 */
#include "scene/changecollegamentoreccommand.h"

#include "document/documento.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    // The reader's cast is unchecked, so a type added here must also be a CTipoRetRec.
    k.types = {TYPE_RECT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoRetRec*>(item)->collegaDimensioni(); };
    k.field = &ElaboratedItems::boolValue;
    // The flag alone changes, on the prototype as on an element.
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& collega) {
        return w->scene()->changeCollegamentoDimensioni(item, collega);
    };
    // Naming the default rectangle as the element to fall back on lets it share the reader and
    // applier, so its flag is undone like any other.
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    return k;
}();

} // namespace

ChangeCollegamentoRecCommand::ChangeCollegamentoRecCommand(QList<QGraphicsItem*> list, bool collega,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, collega, mwin, QObject::tr("Collegamento"), parent)
{
}
