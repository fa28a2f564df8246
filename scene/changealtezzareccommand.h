#pragma once

#include "scene/propertycommand.h"

// The height the sheet shows of the listed rectangles, their scaling folded
// into their own size; with none listed the default rectangle's own height,
// its top edge in place.
class ChangeAltezzaRecCommand : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaRecCommand(QList<QGraphicsItem*> list, qreal altezza, MainWindow* mwin,
                            QUndoCommand* parent = nullptr);
};
