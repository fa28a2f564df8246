/*
 * Makes the crossing reach of a wall's first end undoable; the last template argument, 0, is the
 * index of that end.
 */
#include "scene/changedistmaxinterscommand_1.h"

#include "scene/propertykinds.h"

ChangeDistMaxIntersCommand_1::ChangeDistMaxIntersCommand_1(QList<QGraphicsItem*> list, qreal value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        wallEndKind<short, &CTipoMurRec::distMaxInters, &Scene::changeDistMaxMuroItem, 0>(), list, value,
        mwin, QObject::tr("Dist. Max intersezione 1"), parent)
{
}
