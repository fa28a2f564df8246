/*
 * Builds a qreal property command for stairs from pianerottoloIniziale and
 * Scene::changePianerottoloInizialeItem, with the same SeguitoScala::Alzata follow-up as the final
 * landing; the base class does the rest.
 */
#include "scene/changepianerottoloinizialecommand.h"

#include "scene/propertykinds.h"

ChangePianerottoloInizialeCommand::ChangePianerottoloInizialeCommand(QList<QGraphicsItem*> list, qreal value,
                                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(stairKind<qreal, &CTipoScalaRec::pianerottoloIniziale,
                                       &Scene::changePianerottoloInizialeItem, SeguitoScala::Alzata>(),
                             list, value, mwin, QObject::tr("Pianerottolo iniziale"), parent)
{
}
