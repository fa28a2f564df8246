/*
 * Builds a qreal property command for stairs from scalaQuota and Scene::changeQuotaInizialeItem,
 * with SeguitoScala::Nessuno as follow-up, and hands it the list and the level.
 */
#include "scene/changequotainizialecommand.h"

#include "scene/propertykinds.h"

ChangeQuotaInizialeCommand::ChangeQuotaInizialeCommand(QList<QGraphicsItem*> list, qreal value,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(stairKind<qreal, &CTipoScalaRec::scalaQuota, &Scene::changeQuotaInizialeItem,
                                       SeguitoScala::Nessuno>(),
                             list, value, mwin, QObject::tr("Quota scala"), parent)
{
}
