/*
 * Gives the mesh kind a getter, a setter and a Scene method for the grid flag; the value is a
 * bool, so the base is PropertyCommand<bool>.
 */
#include "scene/changereticolovisibilemeshcommand.h"

#include "scene/propertykinds.h"

ChangeReticoloVisibileMeshCommand::ChangeReticoloVisibileMeshCommand(QList<QGraphicsItem*> list, bool value,
                                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(
        meshKind<bool, &CTipoMeshRec::reticoloVisibile, &CTipoMeshRec::setReticoloVisibile,
                 &Scene::changeReticoloVisibileMeshItem>(),
        list, value, mwin, QObject::tr("Reticolo visibile"), parent)
{
}
