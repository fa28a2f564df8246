#pragma once

#include "scene/propertycommand.h"

// The radius of the listed arcs about their own centres; with none listed the
// default arc takes it.
class ChangeRadiusArcCommand : public PropertyCommand<qreal>
{
public:
    ChangeRadiusArcCommand(QList<QGraphicsItem*> list, qreal raggio, Documento* mwin,
                           QUndoCommand* parent = nullptr);
};
