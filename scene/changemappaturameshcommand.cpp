/*
 * Builds the mesh kind with the name tipoMappatura given twice, each use resolved by the type of
 * its template parameter, and Scene::changeMappaturaMeshItem third.
 */
#include "scene/changemappaturameshcommand.h"

#include "scene/propertykinds.h"

ChangeMappaturaMeshCommand::ChangeMappaturaMeshCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                                                       QUndoCommand* parent)
    : PropertyCommand<int>(meshKind<int, &CTipoMeshRec::tipoMappatura, &CTipoMeshRec::tipoMappatura,
                                    &Scene::changeMappaturaMeshItem>(),
                           list, value, mwin, QObject::tr("Tipo di mappatura"), parent)
{
}
