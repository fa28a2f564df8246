#pragma once

#include "scene/propertycommand.h"

// How many treads of the listed stairs the plan draws, or of the default stair when none is listed.
class ChangePedateVisCommand : public PropertyCommand<int>
{
public:
    ChangePedateVisCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                           QUndoCommand* parent = nullptr);
};
