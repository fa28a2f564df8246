/*
 * Uses the same polygon length kind as the slab level command, with the getter and Scene method of
 * the body thickness instead.
 */
#include "scene/changespessoresolaiocommand.h"

#include "scene/propertykinds.h"

ChangeSpessoreSolaioCommand::ChangeSpessoreSolaioCommand(QList<QGraphicsItem*> list, qreal value,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        polygonLengthKind<&CTipoSolSpezRec::spessoreSolaio, &Scene::changeSpessoreSolaioItem>(), list, value,
        mwin, QObject::tr("Spessore solaio"), parent)
{
}
