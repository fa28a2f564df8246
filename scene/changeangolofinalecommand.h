#pragma once

#include "scene/propertycommand.h"

// The end angle of the listed arcs, degrees counter-clockwise; with none
// listed the default arc takes it.
class ChangeAngoloFinaleCommand : public PropertyCommand<qreal>
{
public:
    ChangeAngoloFinaleCommand(QList<QGraphicsItem*> list, qreal angolo, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
