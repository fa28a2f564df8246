#pragma once

#include "scene/propertycommand.h"

// The base the sheet shows of the listed rectangles, their scaling folded
// into their own size; with none listed the default rectangle's own base,
// its left edge in place.
class ChangeBaseRecCommand : public PropertyCommand<qreal>
{
public:
    ChangeBaseRecCommand(QList<QGraphicsItem*> list, qreal base, MainWindow* mwin,
                         QUndoCommand* parent = nullptr);
};
