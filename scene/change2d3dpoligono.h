#pragma once

#include "scene/propertycommand.h"

// Plain polygon, slab or roof (the page's index 0, 1, 2) for the listed
// polygons, or for the default polygon.
class Change2D3DPoligono : public PropertyCommand<int>
{
public:
    Change2D3DPoligono(QList<QGraphicsItem*> list, int index, Documento* mwin,
                       QUndoCommand* parent = nullptr);
};
