/*
 * Builds a bool property command for stairs: stairKind combines frecciaVisibile with
 * Scene::changeMostraFrecciaItem and SeguitoScala::Nessuno, and the base class takes the list and
 * value.
 */
#include "scene/changemostrafrecciacommand.h"

#include "scene/propertykinds.h"

ChangeMostraFrecciaCommand::ChangeMostraFrecciaCommand(QList<QGraphicsItem*> list, bool value,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(stairKind<bool, &CTipoScalaRec::frecciaVisibile, &Scene::changeMostraFrecciaItem,
                                      SeguitoScala::Nessuno>(),
                            list, value, mwin, QObject::tr("Freccia visibile"), parent)
{
}
