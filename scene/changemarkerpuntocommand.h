#pragma once

#include "scene/propertycommand.h"

// The marker of the listed 3D points, or of the default point. A point that
// changes marker may change sheet; undo puts it back on the sheet it came
// from.
class ChangeMarkerPuntoCommand : public PropertyCommand<int>
{
public:
    ChangeMarkerPuntoCommand(QList<QGraphicsItem*> list, int index, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
