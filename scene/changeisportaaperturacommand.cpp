/*
 * Builds the opening kind for a bool from the getter getPortaSI and
 * Scene::changeIsPortaAperturaItem, and passes it to PropertyCommand.
 */
#include "scene/changeisportaaperturacommand.h"

#include "scene/propertykinds.h"

ChangeIsPortaAperturaCommand::ChangeIsPortaAperturaCommand(QList<QGraphicsItem*> list, bool value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(
        openingKind<bool, &CTipoAperturaRec::getPortaSI, &Scene::changeIsPortaAperturaItem>(), list, value,
        mwin, QObject::tr("Porta/Finestra"), parent)
{
}
