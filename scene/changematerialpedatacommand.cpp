/*
 * Ties the getScalMat and setScalMat pair of CTipoScalaRec to the shared stair material command,
 * under its own undo text.
 */
#include "scene/changematerialpedatacommand.h"

ChangeMaterialPedataCommand::ChangeMaterialPedataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                         Documento* mwin, QUndoCommand* parent)
    : StairMaterialCommand(kindOf<&CTipoScalaRec::getScalMat, &CTipoScalaRec::setScalMat>(), list, value,
                           mwin, QObject::tr("Materiale pedata"), parent)
{
}
