/*
 * Feeds openingKind the getter and the scene setter of the opening's type code, which
 * PropertyCommand then uses; the short value widens to the kind's int.
 */
#include "scene/changetipoaperturacommand.h"

#include "scene/propertykinds.h"

ChangeTipoAperturaCommand::ChangeTipoAperturaCommand(QList<QGraphicsItem*> list, short value, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<int>(openingKind<int, &CTipoAperturaRec::getTipoPF, &Scene::changeTipoAperturaItem>(),
                           list, value, mwin, QObject::tr("Tipo Apertura"), parent)
{
}
