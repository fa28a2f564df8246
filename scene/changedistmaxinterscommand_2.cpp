/*
 * Does the same for the wall's second end: index 1 in the kind, with the getter and scene function
 * shared by both ends.
 */
#include "scene/changedistmaxinterscommand_2.h"

#include "scene/propertykinds.h"

ChangeDistMaxIntersCommand_2::ChangeDistMaxIntersCommand_2(QList<QGraphicsItem*> list, qreal value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        wallEndKind<short, &CTipoMurRec::distMaxInters, &Scene::changeDistMaxMuroItem, 1>(), list, value,
        mwin, QObject::tr("Dist. Max intersezione 2"), parent)
{
}
