#pragma once

#include "scene/propertycommand.h"

// The line type of the listed elements (objects: their contents). The list
// must not be empty; a negative index stands for 1.
class ChangeStyleCommand : public PropertyCommand<int, QPen>
{
public:
    ChangeStyleCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent = nullptr);
};
