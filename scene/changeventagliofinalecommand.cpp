/*
 * Feeds stairKind the getter and scene setter of the final winders; the getter is plain ventaglio,
 * while the initial ones have ventaglioIniziale.
 */
#include "scene/changeventagliofinalecommand.h"

#include "scene/propertykinds.h"

ChangeVentaglioFinaleCommand::ChangeVentaglioFinaleCommand(QList<QGraphicsItem*> list, int value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(
        stairKind<int, &CTipoScalaRec::ventaglio, &Scene::changeVentaglioFinaleItem, SeguitoScala::Alzata>(),
        list, value, mwin, QObject::tr("Ventaglio finale"), parent)
{
}
