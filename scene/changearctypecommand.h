#pragma once

#include "scene/propertycommand.h"

// Sector or open arc for the listed arcs; with none listed the default arc
// takes the kind.
class ChangeArcTypeCommand : public PropertyCommand<int>
{
public:
    ChangeArcTypeCommand(QList<QGraphicsItem*> list, ArcType tipo, Documento* mwin,
                         QUndoCommand* parent = nullptr);
};
