#pragma once

#include "scene/propertycommand.h"

// The marker size (cm) of dimension chains, or of the default dimension
// when none is listed.
class ChangeMarkerSizeCommand : public PropertyCommand<qreal>
{
public:
    ChangeMarkerSizeCommand(QList<QGraphicsItem*> list, qreal size, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
