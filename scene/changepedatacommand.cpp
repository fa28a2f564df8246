/*
 * Builds a qreal property command for stairs from pedata and Scene::changPedataItem, with
 * SeguitoScala::Nessuno as the follow-up.
 */
#include "scene/changepedatacommand.h"

#include "scene/propertykinds.h"

ChangePedataCommand::ChangePedataCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                         QUndoCommand* parent)
    : PropertyCommand<qreal>(
        stairKind<qreal, &CTipoScalaRec::pedata, &Scene::changPedataItem, SeguitoScala::Nessuno>(), list,
        value, mwin, QObject::tr("Pedata scala"), parent)
{
}
