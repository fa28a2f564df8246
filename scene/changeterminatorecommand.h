#pragma once

#include "scene/propertycommand.h"

// The terminator at one end of the listed segments (index 0 the first end,
// any other the second); with no segment among the items it sets that end
// of the window's default segment.
class ChangeTerminatoreCommand : public PropertyCommand<int>
{
public:
    ChangeTerminatoreCommand(QList<QGraphicsItem*> list, MarkerType marker, int index, Documento* win,
                             QUndoCommand* parent = nullptr);
};
