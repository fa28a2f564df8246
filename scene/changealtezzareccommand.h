#pragma once

#include "scene/rectsidecommand.h"

// The height of the listed rectangles.
class ChangeAltezzaRecCommand : public RectSideCommand
{
public:
    ChangeAltezzaRecCommand(QList<QGraphicsItem*> list, qreal altezza, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
