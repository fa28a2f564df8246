#pragma once

#include "scene/rectsidecommand.h"

// The base of the listed rectangles.
class ChangeBaseRecCommand : public RectSideCommand
{
public:
    ChangeBaseRecCommand(QList<QGraphicsItem*> list, qreal base, Documento* mwin,
                         QUndoCommand* parent = nullptr);
};
