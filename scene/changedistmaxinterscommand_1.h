#pragma once

#include "scene/propertycommand.h"

// How far the first end of the listed walls reaches for a crossing; with none listed the default wall takes
// it.
class ChangeDistMaxIntersCommand_1 : public PropertyCommand<qreal>
{
public:
    ChangeDistMaxIntersCommand_1(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
