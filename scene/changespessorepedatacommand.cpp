/*
 * Connects the tread thickness to the shared stair kind. The getter and the Scene method must name
 * the same property, or undo would restore a foreign value.
 */
#include "scene/changespessorepedatacommand.h"

#include "scene/propertykinds.h"

ChangeSpessorePedataCommand::ChangeSpessorePedataCommand(QList<QGraphicsItem*> list, qreal value,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(stairKind<qreal, &CTipoScalaRec::spessorePedata,
                                       &Scene::changeSpessorePedataItem, SeguitoScala::Nessuno>(),
                             list, value, mwin, QObject::tr("Spessore pedata"), parent)
{
}
