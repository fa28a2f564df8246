#pragma once

#include "scene/propertycommand.h"

// The level of the listed slabs and roofs, or of the default polygon.
class ChangeQuotaSolaioCommand : public PropertyCommand<qreal>
{
public:
    ChangeQuotaSolaioCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
