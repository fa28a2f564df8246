/*
 * Differs from the tread thickness command in its getter, Scene method and undo text; both pass
 * SeguitoScala::Nessuno to the stair kind.
 */
#include "scene/changespessoresolettacommand.h"

#include "scene/propertykinds.h"

ChangeSpessoreSolettaCommand::ChangeSpessoreSolettaCommand(QList<QGraphicsItem*> list, qreal value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        stairKind<qreal, &CTipoScalaRec::soletta, &Scene::changeSpessoreSolettaItem, SeguitoScala::Nessuno>(),
        list, value, mwin, QObject::tr("Spessore soletta"), parent)
{
}
