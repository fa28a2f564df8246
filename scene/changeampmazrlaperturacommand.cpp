/*
 * Changes the jamb width on one side of openings. The side is a run-time argument of the kind, so
 * one class serves left (0) and right (1).
 */
#include "scene/changeampmazrlaperturacommand.h"

#include "scene/propertykinds.h"

ChangeAmpMazRLAperturaCommand::ChangeAmpMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                             short side, Documento* mwin,
                                                             QUndoCommand* parent)
    : PropertyCommand<qreal>(
        openingSideKind<&CTipoAperturaRec::getAmpMazzPF, &Scene::changeAmpMazRLAperturaItem>(side), list,
        value, mwin, QObject::tr("Dimensioni mazzette"), parent)
{
}
