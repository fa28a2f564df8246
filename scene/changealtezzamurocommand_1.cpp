/*
 * Changes the height at the first end of walls: the final template argument, 0, is the index of
 * the end.
 */
#include "scene/changealtezzamurocommand_1.h"

#include "scene/propertykinds.h"

ChangeAltezzaMuroCommand_1::ChangeAltezzaMuroCommand_1(QList<QGraphicsItem*> list, qreal value,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(wallEndKind<int, &CTipoMurRec::altezP, &Scene::changeAltezzaMuroItem, 0>(), list,
                             value, mwin, QObject::tr("Altezza Muro Estremo 1"), parent)
{
}
