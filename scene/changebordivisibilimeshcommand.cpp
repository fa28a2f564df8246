/*
 * Makes the visible-edges flag of meshes undoable by giving PropertyCommand a mesh kind built from
 * the flag's getter, its setter and the scene function that changes it.
 */
#include "scene/changebordivisibilimeshcommand.h"

#include "scene/propertykinds.h"

ChangeBordiVisibiliMeshCommand::ChangeBordiVisibiliMeshCommand(QList<QGraphicsItem*> list, bool value,
                                                               Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(meshKind<bool, &CTipoMeshRec::bordiVisibili, &CTipoMeshRec::setBordiVisibili,
                                     &Scene::changeBordoVisibiliMeshItem>(),
                            list, value, mwin, QObject::tr("Bordi visibili"), parent)
{
}
