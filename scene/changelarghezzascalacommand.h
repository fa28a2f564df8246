#pragma once

#include "scene/propertycommand.h"

// The width of the listed stairs, or of the default stair when none is listed.
class ChangeLarghezzaScalaCommand : public PropertyCommand<qreal>
{
public:
    ChangeLarghezzaScalaCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
