#pragma once

#include "scene/propertycommand.h"

// The level of the base of the listed rectangles' solids; with none listed
// the default rectangle takes it.
class ChangeQuotaaRec3DCommand : public PropertyCommand<qreal>
{
public:
    ChangeQuotaaRec3DCommand(QList<QGraphicsItem*> list, qreal quota, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
