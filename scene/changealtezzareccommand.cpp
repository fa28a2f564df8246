/*
 * Changes the height of rectangles by choosing the Altezza side of the shared side command.
 */
#include "scene/changealtezzareccommand.h"

ChangeAltezzaRecCommand::ChangeAltezzaRecCommand(QList<QGraphicsItem*> list, qreal altezza, Documento* mwin,
                                                 QUndoCommand* parent)
    : RectSideCommand(Side::Altezza, list, altezza, mwin, QObject::tr("Altezza"), parent)
{
}
