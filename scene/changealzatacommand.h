#pragma once

#include "scene/propertycommand.h"

// The riser height of the listed stairs; the total rise follows, or of the default stair when none is listed.
class ChangeAlzataCommand : public PropertyCommand<qreal>
{
public:
    ChangeAlzataCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                        QUndoCommand* parent = nullptr);
};
