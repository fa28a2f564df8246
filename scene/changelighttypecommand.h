#pragma once

#include "scene/propertycommand.h"

// Point, directional or spot for the listed lights, or for the default
// light. A light that changes kind may change sheet; undo puts it back on
// the sheet it came from.
class ChangeLightTypeCommand : public PropertyCommand<int>
{
public:
    ChangeLightTypeCommand(QList<QGraphicsItem*> list, int lightKind, Documento* mwin,
                           QUndoCommand* parent = nullptr);
};
