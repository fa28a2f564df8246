#pragma once

#include "scene/propertycommand.h"

// One side (base or height) the sheet shows of the listed rectangles, their
// scaling folded into their own size; with none listed the default
// rectangle's own side, its top-left corner in place.
class RectSideCommand : public PropertyCommand<qreal>
{
protected:
    enum class Side { Base, Altezza };

    RectSideCommand(Side side, const QList<QGraphicsItem*>& list, qreal value, Documento* mwin,
                    const QString& text, QUndoCommand* parent);

private:
    static const Kind& kindOf(Side side);
};
