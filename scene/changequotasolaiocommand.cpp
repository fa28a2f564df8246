/*
 * Ties the slab level to the getter quota and to Scene::changeQuotaSolaioItem; undo and redo are
 * inherited unchanged from the shared property command.
 */
#include "scene/changequotasolaiocommand.h"

#include "scene/propertykinds.h"

ChangeQuotaSolaioCommand::ChangeQuotaSolaioCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<qreal>(polygonLengthKind<&CTipoSolSpezRec::quota, &Scene::changeQuotaSolaioItem>(),
                             list, value, mwin, QObject::tr("Quota solaio"), parent)
{
}
