#pragma once

#include "scene/propertycommand.h"

// Whether the listed meshes draw their edges, or of the default mesh when none is listed.
class ChangeBordiVisibiliMeshCommand : public PropertyCommand<bool>
{
public:
    ChangeBordiVisibiliMeshCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
};
