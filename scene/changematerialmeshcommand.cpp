/*
 * Tells the shared material command how to read and set the material of a mesh, and which mesh to
 * use when the list gives none. That description is built once, during static initialisation, and
 * the constructor hands it on together with the page kMeshPanel.
 */
#include "scene/changematerialmeshcommand.h"

#include "document/documento.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

Command::Kind kindOfMesh()
{
    Command::Kind k;
    k.types = {TYPE_MESH};
    // The cast has no run-time check: the item must really be a CTipoMeshRec, which the type list
    // above stands for.
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoMeshRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene()->changeMaterialeMeshItem(item, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultMesh(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kMeshKind = kindOfMesh();

} // namespace

ChangeMaterialMeshCommand::ChangeMaterialMeshCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                     Documento* mwin, QUndoCommand* parent)
    : RefillingMaterialCommand(kMeshKind, kMeshPanel, list, value, mwin,
                               QObject::tr("Materiale"), parent)
{
}
