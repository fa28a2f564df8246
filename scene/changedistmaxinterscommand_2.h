#pragma once

#include "scene/propertycommand.h"

// How far the second end of the listed walls reaches for a crossing; with none listed the default wall takes
// it.
class ChangeDistMaxIntersCommand_2 : public PropertyCommand<qreal>
{
public:
    ChangeDistMaxIntersCommand_2(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
