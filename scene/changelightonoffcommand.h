#pragma once

#include "scene/propertycommand.h"

// Switches lights on or off; with no light among the items it switches the
// window's default light.
class ChangeLightOnOffCommand : public PropertyCommand<bool>
{
public:
    ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool on, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
