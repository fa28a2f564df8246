/*
 * Changes the tread nosing of stairs through the shared stair kind: the template arguments fix the
 * getter, the scene's item operation and Nessuno as what follows the change, so the class has no
 * logic of its own.
 */
#include "scene/changeaggettopedatacommand.h"

#include "scene/propertykinds.h"

ChangeAggettoPedataCommand::ChangeAggettoPedataCommand(QList<QGraphicsItem*> list, qreal value,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(stairKind<qreal, &CTipoScalaRec::aggettoPedata, &Scene::changeAggettoPedataItem,
                                       SeguitoScala::Nessuno>(),
                             list, value, mwin, QObject::tr("Aggetto pedata"), parent)
{
}
