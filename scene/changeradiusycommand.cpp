/*
 * Passes false to raggioEllisseKind to select the Y radius; unlike the X command, it needs no undo
 * of its own.
 */
#include "scene/changeradiusycommand.h"

#include "scene/raggioellissekind.h"

ChangeRadiusYCommand::ChangeRadiusYCommand(QList<QGraphicsItem*> list, qreal raggio, Documento* mwin,
                                           QUndoCommand* parent)
    : PropertyCommand<qreal>(raggioEllisseKind(false), list, raggio, mwin, QObject::tr("Raggio Y"), parent)
{
}
