/*
 * Gives StairMaterialCommand the getter and setter of the riser material, both members of the
 * stair element, to make its kind.
 */
#include "scene/changematerialalzatacommand.h"

ChangeMaterialAlzataCommand::ChangeMaterialAlzataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                         Documento* mwin, QUndoCommand* parent)
    : StairMaterialCommand(kindOf<&CTipoScalaRec::getScalAlzateMat, &CTipoScalaRec::setScalAlzateMat>(), list,
                           value, mwin, QObject::tr("Materiale alzata"), parent)
{
}
