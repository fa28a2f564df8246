#pragma once

#include "scene/propertycommand.h"

// The height of the first end of the listed walls; with none listed the default wall takes it.
class ChangeAltezzaMuroCommand_1 : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
