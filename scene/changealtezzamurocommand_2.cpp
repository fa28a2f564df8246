/*
 * Changes the height at the second end of walls, with the same getter and scene operation as the
 * first and end index 1.
 */
#include "scene/changealtezzamurocommand_2.h"

#include "scene/propertykinds.h"

ChangeAltezzaMuroCommand_2::ChangeAltezzaMuroCommand_2(QList<QGraphicsItem*> list, qreal value,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(wallEndKind<int, &CTipoMurRec::altezP, &Scene::changeAltezzaMuroItem, 1>(), list,
                             value, mwin, QObject::tr("Altezza Muro Estremo 2"), parent)
{
}
