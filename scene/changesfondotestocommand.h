#pragma once

#include "scene/propertycommand.h"

// Whether text elements paint their background area; the default text
// takes it when no text is listed.
class ChangeSfondoTestoCommand : public PropertyCommand<bool>
{
public:
    ChangeSfondoTestoCommand(QList<QGraphicsItem*> list, bool on, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
