/*
 * Makes the jamb size of openings undoable; the side is an ordinary argument of the kind's maker,
 * so one class serves both left and right.
 */
#include "scene/changedimmazrlaperturacommand.h"

#include "scene/propertykinds.h"

ChangeDimMazRLAperturaCommand::ChangeDimMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                             short side, Documento* mwin,
                                                             QUndoCommand* parent)
    : PropertyCommand<qreal>(
        openingSideKind<&CTipoAperturaRec::getDimMazzPF, &Scene::changeDimMazRLAperturaItem>(side), list,
        value, mwin, QObject::tr("Dimensioni mazzette"), parent)
{
}
