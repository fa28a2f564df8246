#pragma once

#include "scene/propertycommand.h"

// Whether the listed meshes draw their grid, or of the default mesh when none is listed.
class ChangeReticoloVisibileMeshCommand : public PropertyCommand<bool>
{
public:
    ChangeReticoloVisibileMeshCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                      QUndoCommand* parent = nullptr);
};
