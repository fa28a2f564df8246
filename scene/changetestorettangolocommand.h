#pragma once

#include "scene/propertycommand.h"

// Makes texts free (unwrapped) or boxed (wrapped in a frame rectangle); with
// no text among the items the window's default text takes the choice.
class ChangeTestoRettangoloCommand : public PropertyCommand<bool>
{
public:
    ChangeTestoRettangoloCommand(QList<QGraphicsItem*> list, bool boxed, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
