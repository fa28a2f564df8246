/*
 * Selects the scene x axis with index 0; the value given here can still be replaced through
 * setPosizione before the push.
 */
#include "scene/changespostamentoxcommand.h"

#include "scene/propertykinds.h"

ChangeSpostamentoXCommand::ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(lightScenePositionKind<0>(), list, value, mwin, QObject::tr("Sposta X luci"),
                             parent)
{
}
