/*
 * Selects the scene y axis with index 1; apart from that and the undo text it matches the X
 * command.
 */
#include "scene/changespostamentoycommand.h"

#include "scene/propertykinds.h"

ChangeSpostamentoYCommand::ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(lightScenePositionKind<1>(), list, value, mwin, QObject::tr("Sposta Y luci"),
                             parent)
{
}
