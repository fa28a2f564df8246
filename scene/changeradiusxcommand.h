#pragma once

#include "scene/propertycommand.h"

// The X radius the sheet shows of the listed ellipses, by scaling their
// transforms; with none listed the default circle takes it as both radii.
class ChangeRadiusXCommand : public PropertyCommand<qreal>
{
public:
    ChangeRadiusXCommand(QList<QGraphicsItem*> list, qreal raggio, Documento* mwin,
                         QUndoCommand* parent = nullptr);

    void undo() override;

private:
    // The default circle's Y radius, which its new X radius overwrites.
    qreal defaultRaggio2 = 0;
};
