#pragma once

#include "scene/propertycommand.h"

// The height of the second end of the listed walls; with none listed the default wall takes it.
class ChangeAltezzaMuroCommand_2 : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
