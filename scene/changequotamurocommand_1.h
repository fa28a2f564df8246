#pragma once

#include "scene/propertycommand.h"

// The level of the first end of the listed walls; with none listed the default wall takes it.
class ChangeQuotaMuroCommand_1 : public PropertyCommand<qreal>
{
public:
    ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
