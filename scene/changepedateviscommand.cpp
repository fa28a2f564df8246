/*
 * Builds an int property command for stairs from pedateVis and Scene::changPedateVisibiliItem,
 * with SeguitoScala::Nessuno as the follow-up.
 */
#include "scene/changepedateviscommand.h"

#include "scene/propertykinds.h"

ChangePedateVisCommand::ChangePedateVisCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<int>(
        stairKind<int, &CTipoScalaRec::pedateVis, &Scene::changPedateVisibiliItem, SeguitoScala::Nessuno>(),
        list, value, mwin, QObject::tr("Pedate visibili"), parent)
{
}
