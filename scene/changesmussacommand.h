#pragma once

#include "scene/propertycommand.h"

// The chamfer of the listed polygons and circle solids. With none listed,
// the default element of the page shown (polygon or circle) takes it.
class ChangeSmussaCommand : public PropertyCommand<bool>
{
public:
    ChangeSmussaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                        QUndoCommand* parent = nullptr);
};
