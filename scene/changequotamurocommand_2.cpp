/*
 * Edits the other wall end with the same getter and Scene method as the Estremo 1 command; index 1
 * and the undo text differ.
 */
#include "scene/changequotamurocommand_2.h"

#include "scene/propertykinds.h"

ChangeQuotaMuroCommand_2::ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<qreal>(wallEndKind<int, &CTipoMurRec::quotaP, &Scene::changeQuotaMuroItem, 1>(), list,
                             value, mwin, QObject::tr("Quota Muro Estremo 2"), parent)
{
}
