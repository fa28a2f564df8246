/*
 * Builds an int property command for stairs from numPedate and Scene::changeNumeroPedateItem,
 * passing SeguitoScala::Alzata where the plainer stair properties pass Nessuno.
 */
#include "scene/changenumeropedatecommand.h"

#include "scene/propertykinds.h"

ChangeNumeroPedateCommand::ChangeNumeroPedateCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<int>(
        stairKind<int, &CTipoScalaRec::numPedate, &Scene::changeNumeroPedateItem, SeguitoScala::Alzata>(),
        list, value, mwin, QObject::tr("Numero pedate"), parent)
{
}
