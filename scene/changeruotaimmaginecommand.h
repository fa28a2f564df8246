#pragma once

#include "scene/propertycommand.h"

// The turn of the listed elements of any kind, as an angle in degrees (not
// an increment).
class ChangeRuotaImmagineCommand : public PropertyCommand<qreal>
{
public:
    ChangeRuotaImmagineCommand(QList<QGraphicsItem*> list, qreal angle, Documento* mwin,
                               QUndoCommand* parent = nullptr);
    // Undo only gives the angles back: it leaves the page and the 3D flag.
    void redo() override;

    // The angle an element's turn answers, as the turn reads it.
    static qreal angoloDi(QGraphicsItem* item);
};
