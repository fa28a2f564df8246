/*
 * Builds the opening kind for a qreal from the getter getValPF and
 * Scene::changeFrecciaAperturaItem, which must concern the same value.
 */
#include "scene/changefrecciaaperturacommand.h"

#include "scene/propertykinds.h"

ChangeFrecciaAperturaCommand::ChangeFrecciaAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        openingKind<qreal, &CTipoAperturaRec::getValPF, &Scene::changeFrecciaAperturaItem>(), list, value,
        mwin, QObject::tr("Freccia arco"), parent)
{
}
