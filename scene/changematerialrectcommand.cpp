#include "scene/changematerialrectcommand.h"

#include "document/documento.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

// The lambda is called on the spot, so the description is filled once and stays const afterwards.
const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_RECT};
    // An unchecked cast: it holds only for items that are CTipoRetRec, hence the single entry in
    // types.
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoRetRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    // The prototype goes through the setter too: with no floor and no 3D
    // body only its material changes.
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene()->changeMaterialeRectItem(item, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    return k;
}();

} // namespace

ChangeMaterialRectCommand::ChangeMaterialRectCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                     Documento* mwin, QUndoCommand* parent)
    : RefillingMaterialCommand(kind, kRettangoloPanel, list, value, mwin, QObject::tr("Materiale"),
                               parent)
{
}
