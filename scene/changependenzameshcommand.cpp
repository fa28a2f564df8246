/*
 * Builds a qreal property command for meshes: meshKind combines pendenzaSol with
 * Scene::changePendenzaMeshItem, and the base class takes the list, value and undo text.
 */
#include "scene/changependenzameshcommand.h"

#include "scene/propertykinds.h"

ChangePendenzaMeshCommand::ChangePendenzaMeshCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(meshKind<qreal, &CTipoMeshRec::pendenzaSol, &CTipoMeshRec::pendenzaSol,
                                      &Scene::changePendenzaMeshItem>(),
                             list, value, mwin, QObject::tr("Pendenza"), parent)
{
}
