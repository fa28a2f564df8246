/*
 * Builds a qreal property command for stairs from pianerottolo and
 * Scene::changePianerottoloFinaleItem, passing SeguitoScala::Alzata as the follow-up; undo and
 * redo are the base class's own.
 */
#include "scene/changepianerottolofinalecommand.h"

#include "scene/propertykinds.h"

ChangePianerottoloFinaleCommand::ChangePianerottoloFinaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                 Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(stairKind<qreal, &CTipoScalaRec::pianerottolo,
                                       &Scene::changePianerottoloFinaleItem, SeguitoScala::Alzata>(),
                             list, value, mwin, QObject::tr("Pianerottolo finale"), parent)
{
}
