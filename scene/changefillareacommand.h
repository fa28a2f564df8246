#pragma once

#include "core/globaliunit.h"
#include "scene/propertycommand.h"

// A fill of the window's table of that kind; kind undefined is no fill.
struct ValoreRiempimento
{
    int indice = 0;
    typefill tipo = undefined;
};

// The fill of the listed polygons, circles, sectors, arcs, rectangles,
// meshes and walls, and of those inside
// listed objects. Undo gives each its own fill back, or none when it had none.
class ChangeFillAreaCommand : public PropertyCommand<ValoreRiempimento, int>
{
public:
    ChangeFillAreaCommand(QList<QGraphicsItem*> list, int indexFill, typefill tipo,
                          QUndoCommand* parent = nullptr);
};
