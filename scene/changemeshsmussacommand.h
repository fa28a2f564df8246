#pragma once

#include "scene/propertycommand.h"

// Whether the listed meshes are smoothed in 3D, or of the default mesh when none is listed.
class ChangeMeshSmussaCommand : public PropertyCommand<bool>
{
public:
    ChangeMeshSmussaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
