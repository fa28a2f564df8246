#pragma once

#include "scene/propertycommand.h"

// Whether the listed stairs draw their direction arrow, or of the default stair when none is listed.
class ChangeMostraFrecciaCommand : public PropertyCommand<bool>
{
public:
    ChangeMostraFrecciaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
