#pragma once

#include "scene/propertycommand.h"

// The slope of the listed meshes, in degrees, or of the default mesh when none is listed.
class ChangePendenzaMeshCommand : public PropertyCommand<qreal>
{
public:
    ChangePendenzaMeshCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
