#pragma once

#include "scene/propertycommand.h"

// The start angle of the listed arcs, degrees counter-clockwise; with none
// listed the default arc takes it.
class ChangeAngoloInizialeCommand : public PropertyCommand<qreal>
{
public:
    ChangeAngoloInizialeCommand(QList<QGraphicsItem*> list, qreal angolo, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
