#pragma once

#include "scene/propertycommand.h"

// Whether the vertex heights of the listed polygons keep to one plane.
class ChangeComplanareitaCommand : public PropertyCommand<bool>
{
public:
    ChangeComplanareitaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                               QUndoCommand* parent = nullptr);

    // The circle page shows the chamfer beside it, refreshed too.
    void redo() override;
};
