/*
 * Makes the total rise of stairs undoable; SeguitoScala::Alzata names the riser as the measure
 * that follows the change.
 */
#include "scene/changedislivellocommand.h"

#include "scene/propertykinds.h"

ChangeDislivelloCommand::ChangeDislivelloCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<qreal>(
        stairKind<qreal, &CTipoScalaRec::dislivello, &Scene::changeDislivelloItem, SeguitoScala::Alzata>(),
        list, value, mwin, QObject::tr("Dislivello scala"), parent)
{
}
