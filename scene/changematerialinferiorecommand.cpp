/*
 * Ties the getScalInfMat and setScalInfMat pair of CTipoScalaRec to the shared stair material
 * command, which gets the list, the new material and the undo text.
 */
#include "scene/changematerialinferiorecommand.h"

ChangeMaterialInferioreCommand::ChangeMaterialInferioreCommand(QList<QGraphicsItem*> list,
                                                               CTipoMateriale* value, Documento* mwin,
                                                               QUndoCommand* parent)
    : StairMaterialCommand(kindOf<&CTipoScalaRec::getScalInfMat, &CTipoScalaRec::setScalInfMat>(), list,
                           value, mwin, QObject::tr("Materiale inferiore"), parent)
{
}
