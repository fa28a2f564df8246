/*
 * Binds the shared property command to one wall end: the last template argument is a zero-based
 * index, so 0 selects Estremo 1.
 */
#include "scene/changequotamurocommand_1.h"

#include "scene/propertykinds.h"

ChangeQuotaMuroCommand_1::ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<qreal>(wallEndKind<int, &CTipoMurRec::quotaP, &Scene::changeQuotaMuroItem, 0>(), list,
                             value, mwin, QObject::tr("Quota Muro Estremo 1"), parent)
{
}
