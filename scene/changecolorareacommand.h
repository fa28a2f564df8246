#pragma once

#include "scene/propertycommand.h"

// The area colour of the listed elements (objects: their contents); the
// whole scene is repainted. The list must not be empty.
class ChangeColorAreaCommand : public PropertyCommand<QColor>
{
public:
    ChangeColorAreaCommand(QList<QGraphicsItem*> list, QColor colour, QUndoCommand* parent = nullptr);
};
