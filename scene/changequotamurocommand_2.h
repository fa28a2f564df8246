#pragma once

#include "scene/propertycommand.h"

// The level of the second end of the listed walls; with none listed the default wall takes it.
class ChangeQuotaMuroCommand_2 : public PropertyCommand<qreal>
{
public:
    ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
