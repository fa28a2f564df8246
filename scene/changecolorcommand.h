#pragma once

#include "scene/propertycommand.h"

// The line colour of the listed elements (objects: their contents). The
// list must not be empty.
class ChangeColorCommand : public PropertyCommand<QColor, QPen>
{
public:
    ChangeColorCommand(QList<QGraphicsItem*> list, QColor colour, QUndoCommand* parent = nullptr);
};
