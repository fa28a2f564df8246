#pragma once

#include "scene/pointpropertycommand.h"

// Switches the height label of the selected 3D points, or of the window's default point when none is selected.
class ChangemMstraAltezzaCommand : public PointPropertyCommand<bool>
{
public:
    ChangemMstraAltezzaCommand(bool show, MainWindow* window);
};
