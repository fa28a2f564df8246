#pragma once

#include "scene/propertycommand.h"

// Switches the height label of the selected 3D points, or of the window's default point when none is
// selected.
class ChangemMstraAltezzaCommand : public PropertyCommand<bool>
{
public:
    ChangemMstraAltezzaCommand(bool show, Documento* window, QUndoCommand* parent = nullptr);
};
