#pragma once

#include "scene/propertycommand.h"

// The height of the listed rectangles' boxes and pyramids; with none listed
// the default rectangle takes it.
class ChangeAltezzaRec3DCommand : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaRec3DCommand(QList<QGraphicsItem*> list, qreal altezza, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
