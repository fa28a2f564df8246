#pragma once

#include "scene/propertycommand.h"

// Whether the page shows the slope of the listed polygons in degrees or in percent.
class ChangeTipoPendenzaCommand : public PropertyCommand<int>
{
public:
    ChangeTipoPendenzaCommand(QList<QGraphicsItem*> list, tipoPendenza unit, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
