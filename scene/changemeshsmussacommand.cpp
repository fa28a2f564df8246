/*
 * Builds a bool property command for meshes: meshKind combines the smussaSuperficie accessors with
 * Scene::changeMeshSmussaItem, and the base class takes the list and value.
 */
#include "scene/changemeshsmussacommand.h"

#include "scene/propertykinds.h"

ChangeMeshSmussaCommand::ChangeMeshSmussaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<bool>(meshKind<bool, &CTipoMeshRec::smussaSuperficie, &CTipoMeshRec::smussaSuperficie,
                                     &Scene::changeMeshSmussaItem>(),
                            list, value, mwin, QObject::tr("Smussa superficie"), parent)
{
}
