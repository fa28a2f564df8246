#pragma once

#include "scene/propertycommand.h"

// The marker kind of every point of dimension chains, or of the default
// dimension when none is listed.
class ChangeMarkerTypeCommand : public PropertyCommand<MarkerType>
{
public:
    ChangeMarkerTypeCommand(QList<QGraphicsItem*> list, MarkerType marker, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
