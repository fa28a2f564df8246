/*
 * Changes one material slot of an opening, with a separate kind for each of the two slots; the
 * constructor picks one by index. After the base class has done or undone the change, the command
 * may refill the opening panel.
 */
#include "scene/changematerialaperturacommand.h"

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

// Slot is a compile-time constant, so the lambdas use it without capturing it.
template <int Slot>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoAperturaRec*>(item)->getMateriale(Slot); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene() && w->scene()->changeMaterialeAperturaItem(item, Slot, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultOpening(); };
    // No panel is named in this kind; redo and undo refill it themselves, where the flag can
    // prevent it.
    k.pending3D = true;
    return k;
}

const Command::Kind kTelaio = kindOf<0>();
const Command::Kind kVetro = kindOf<1>();

} // namespace

// Index 1 picks the glass and any other value the frame, so 0 and 2 give the same kind.
ChangeMaterialAperturaCommand::ChangeMaterialAperturaCommand(QList<QGraphicsItem*> list, int index,
                                                             CTipoMateriale* value, Documento* mwin,
                                                             QUndoCommand* parent)
    : Command(index == 1 ? kVetro : kTelaio, list, value, mwin, QObject::tr("Materiale Aperture"), parent)
{
}

// The base runs first, so the panel is filled from the new material; nothing is refilled without a
// window.
void ChangeMaterialAperturaCommand::redo()
{
    Command::redo();
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, kAperturaPanel);
}

// Follows the same order as redo, so the panel shows the material that came back.
void ChangeMaterialAperturaCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, kAperturaPanel);
}
