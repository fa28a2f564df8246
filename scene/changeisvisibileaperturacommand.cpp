/*
 * Describes the visibility of an opening to PropertyCommand as a plain bool, read from the element
 * and changed through the scene. It also names the default opening and the opening panel.
 */
#include "scene/changeisvisibileaperturacommand.h"

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<bool>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_OPENING};
    // The element holds a code, not a flag: 0 reads as false, and 1 or 2 alike as true.
    k.read = [](QGraphicsItem* item) {
        return bool(static_cast<CTipoAperturaRec*>(item)->getTipoVisibilita() != 0);
    };
    k.field = &ElaboratedItems::boolValue;
    // Without a scene the change is refused and the opening stays as it is.
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& v) {
        return w->scene() && w->scene()->changeIsVisibileAperturaItem(item, v);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.pannello = kAperturaPanel;
    return k;
}();

} // namespace

ChangeIsVisibileAperturaCommand::ChangeIsVisibileAperturaCommand(QList<QGraphicsItem*> list, bool value,
                                                                 Documento* mwin, QUndoCommand* parent)
    : Command(kind, list, value, mwin, QObject::tr("Apertura Visibile"), parent)
{
}
