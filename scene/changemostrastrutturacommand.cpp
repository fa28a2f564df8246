/*
 * Builds a bool property command for stairs from mostraStruttura and
 * Scene::changeMostraStrutturaItem, with SeguitoScala::Nessuno, and leaves undo and redo to the
 * base class.
 */
#include "scene/changemostrastrutturacommand.h"

#include "scene/propertykinds.h"

ChangeMostraStrutturaCommand::ChangeMostraStrutturaCommand(QList<QGraphicsItem*> list, bool value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(stairKind<bool, &CTipoScalaRec::mostraStruttura,
                                      &Scene::changeMostraStrutturaItem, SeguitoScala::Nessuno>(),
                            list, value, mwin, QObject::tr("Mostra struttura"), parent)
{
}
