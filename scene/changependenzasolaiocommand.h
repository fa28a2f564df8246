#pragma once

#include "scene/propertycommand.h"

// The slope, in degrees, of the listed roofs, or of the default polygon.
class ChangePendenzaSolaioCommand : public PropertyCommand<qreal>
{
public:
    ChangePendenzaSolaioCommand(QList<QGraphicsItem*> list, qreal degrees, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
