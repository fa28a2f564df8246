/*
 * Changes the riser height of stairs through the shared stair kind, with Dislivello so that the
 * total rise follows the new riser.
 */
#include "scene/changealzatacommand.h"

#include "scene/propertykinds.h"

ChangeAlzataCommand::ChangeAlzataCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                         QUndoCommand* parent)
    : PropertyCommand<qreal>(
        stairKind<qreal, &CTipoScalaRec::alzata, &Scene::changeAlzataItem, SeguitoScala::Dislivello>(), list,
        value, mwin, QObject::tr("Alzata scala"), parent)
{
}
