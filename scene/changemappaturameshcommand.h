#pragma once

#include "scene/propertycommand.h"

// The texture mapping of the listed meshes (0 along Z, 1 along X, 2 along Y), or of the default mesh when
// none is listed.
class ChangeMappaturaMeshCommand : public PropertyCommand<int>
{
public:
    ChangeMappaturaMeshCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
