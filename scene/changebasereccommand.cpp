/*
 * Hands Side::Base to RectSideCommand, which carries out the change, its undo and its redo.
 */
#include "scene/changebasereccommand.h"

ChangeBaseRecCommand::ChangeBaseRecCommand(QList<QGraphicsItem*> list, qreal base, Documento* mwin,
                                           QUndoCommand* parent)
    : RectSideCommand(Side::Base, list, base, mwin, QObject::tr("Base"), parent)
{
}
