/*
 * Builds the opening kind with int as its value type, so the short taken by the constructor is
 * widened before it reaches PropertyCommand.
 */
#include "scene/changegeometriaaperturacommand.h"

#include "scene/propertykinds.h"

ChangeGeometriaAperturaCommand::ChangeGeometriaAperturaCommand(QList<QGraphicsItem*> list, short value,
                                                               Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(
        openingKind<int, &CTipoAperturaRec::getFormaPF, &Scene::changeGeometriaAperturaItem>(), list, value,
        mwin, QObject::tr("Geometria Apertura"), parent)
{
}
