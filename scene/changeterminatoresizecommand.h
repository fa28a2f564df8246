#pragma once

#include "scene/propertycommand.h"

// The size of the end markers of the listed segments; with no segment
// listed the default segment takes it.
class ChangeTerminatoreSizeCommand : public PropertyCommand<qreal>
{
public:
    ChangeTerminatoreSizeCommand(QList<QGraphicsItem*> list, qreal size, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
