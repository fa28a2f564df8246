#pragma once

#include "scene/propertycommand.h"

// The tread nosing of the listed stairs, or of the default stair when none is listed.
class ChangeAggettoPedataCommand : public PropertyCommand<qreal>
{
public:
    ChangeAggettoPedataCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
