/*
 * Gives StairMaterialCommand the getter and setter of the side material, both members of the stair
 * element, to make its kind.
 */
#include "scene/changematerialfianchicommand.h"

ChangeMaterialFianchiCommand::ChangeMaterialFianchiCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                           Documento* mwin, QUndoCommand* parent)
    : StairMaterialCommand(kindOf<&CTipoScalaRec::getScalFianchiMat, &CTipoScalaRec::setScalFianchiMat>(),
                           list, value, mwin, QObject::tr("Materiale fianchi"), parent)
{
}
