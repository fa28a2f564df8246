#pragma once

#include "scene/propertycommand.h"

// Sets the marker scale of the selected 3D points, or of the window's default point when none is selected.
class ChangeScalaPuntoCommand : public PropertyCommand<qreal>
{
public:
    ChangeScalaPuntoCommand(qreal scale, Documento* window, QUndoCommand* parent = nullptr);
};
