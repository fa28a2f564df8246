#pragma once

#include "scene/pointpropertycommand.h"

// Sets the marker scale of the selected 3D points, or of the window's default point when none is selected.
class ChangeScalaPuntoCommand : public PointPropertyCommand<qreal>
{
public:
    ChangeScalaPuntoCommand(qreal scale, MainWindow* window);
};
