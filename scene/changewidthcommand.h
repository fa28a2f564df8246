#pragma once

#include "scene/propertycommand.h"

// The pen thickness of the listed elements (not inside objects). The list
// must not be empty; a negative index stands for 1.
class ChangeWidthCommand : public PropertyCommand<int>
{
public:
    ChangeWidthCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent = nullptr);
};
