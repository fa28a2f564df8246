#pragma once

#include "scene/propertycommand.h"

// The number of treads of the listed stairs; flight and riser follow, or of the default stair when none is
// listed.
class ChangeNumeroPedateCommand : public PropertyCommand<int>
{
public:
    ChangeNumeroPedateCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
