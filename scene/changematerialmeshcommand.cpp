#include "scene/changematerialmeshcommand.h"

#include "app/mainwindow.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

Command::Kind kindOfMesh()
{
    Command::Kind k;
    k.types = {TYPE_MESH};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoMeshRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](MainWindow* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene()->changeMaterialeMeshItem(item, material);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultMesh(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kMeshKind = kindOfMesh();

} // namespace

ChangeMaterialMeshCommand::ChangeMaterialMeshCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                     MainWindow* mwin, QUndoCommand* parent)
    : RefillingMaterialCommand(kMeshKind, CTipoMeshRec::fillUserFields, list, value, mwin,
                               QObject::tr("Materiale"), parent)
{
}
