/*
 * Sets the X radius and, for the default circle, keeps the second radius aside at construction,
 * before any redo can overwrite it.
 */
#include "scene/changeradiusxcommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "scene/raggioellissekind.h"

ChangeRadiusXCommand::ChangeRadiusXCommand(QList<QGraphicsItem*> list, qreal raggio, Documento* mwin,
                                           QUndoCommand* parent)
    : PropertyCommand<qreal>(raggioEllisseKind(true), list, raggio, mwin, QObject::tr("Raggio X"), parent)
{
    if (mwin)
        defaultRaggio2 = mwin->defaultCircle()->radius2();
}

void ChangeRadiusXCommand::undo()
{
    // The saved Y radius goes in last so that it stands: 50 by 30 set to 80 becomes 80 by 80, and
    // 30 must come back too.
    PropertyCommand<qreal>::undo();
    if (changedList.empty() && win)
        win->defaultCircle()->setRadius2(defaultRaggio2);
}
