/*
 * Feeds stairKind the getter and scene setter of the initial winders, with SeguitoScala::Alzata as
 * its last argument, and leaves the rest to PropertyCommand.
 */
#include "scene/changeventaglioinizialecommand.h"

#include "scene/propertykinds.h"

ChangeVentaglioInizialeCommand::ChangeVentaglioInizialeCommand(QList<QGraphicsItem*> list, int value,
                                                               Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(stairKind<int, &CTipoScalaRec::ventaglioIniziale,
                                     &Scene::changeVentaglioInizialeItem, SeguitoScala::Alzata>(),
                           list, value, mwin, QObject::tr("Ventaglio iniziale"), parent)
{
}
