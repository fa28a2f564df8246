#pragma once

#include "scene/propertycommand.h"

// Shows or hides one part (0 top, 1 sides, 2 bottom) of the listed slabs
// and roofs, or of the default polygon.
class ChangeVediParteSolaioCommand : public PropertyCommand<bool>
{
public:
    ChangeVediParteSolaioCommand(QList<QGraphicsItem*> list, int index, bool value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
