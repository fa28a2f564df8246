#pragma once

#include "scene/propertycommand.h"

// The winders at the start of the listed stairs (0 none, 1 left, 2 right), or of the default stair when none
// is listed.
class ChangeVentaglioInizialeCommand : public PropertyCommand<int>
{
public:
    ChangeVentaglioInizialeCommand(QList<QGraphicsItem*> list, int value, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
};
