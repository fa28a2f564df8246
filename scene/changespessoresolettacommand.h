#pragma once

#include "scene/propertycommand.h"

// The slab thickness of the listed stairs, or of the default stair when none is listed.
class ChangeSpessoreSolettaCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpessoreSolettaCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
