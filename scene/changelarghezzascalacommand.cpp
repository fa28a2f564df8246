/*
 * Builds the stair kind from the getter largScal and Scene::changeLargezzaScalaItem, with
 * SeguitoScala::Nessuno as its fourth template argument.
 */
#include "scene/changelarghezzascalacommand.h"

#include "scene/propertykinds.h"

ChangeLarghezzaScalaCommand::ChangeLarghezzaScalaCommand(QList<QGraphicsItem*> list, qreal value,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        stairKind<qreal, &CTipoScalaRec::largScal, &Scene::changeLargezzaScalaItem, SeguitoScala::Nessuno>(),
        list, value, mwin, QObject::tr("Larghezza scala"), parent)
{
}
