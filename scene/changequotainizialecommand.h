#pragma once

#include "scene/propertycommand.h"

// The start level of the listed stairs, or of the default stair when none is listed.
class ChangeQuotaInizialeCommand : public PropertyCommand<qreal>
{
public:
    ChangeQuotaInizialeCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
