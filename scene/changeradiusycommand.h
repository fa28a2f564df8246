#pragma once

#include "scene/propertycommand.h"

// The Y radius the sheet shows of the listed ellipses, by scaling their
// transforms; with none listed the default circle takes it.
class ChangeRadiusYCommand : public PropertyCommand<qreal>
{
public:
    ChangeRadiusYCommand(QList<QGraphicsItem*> list, qreal raggio, Documento* mwin,
                         QUndoCommand* parent = nullptr);
};
