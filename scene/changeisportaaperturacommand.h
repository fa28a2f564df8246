#pragma once

#include "scene/propertycommand.h"

// Door (true) or window (false) for the listed openings; with none listed the default opening takes it.
class ChangeIsPortaAperturaCommand : public PropertyCommand<bool>
{
public:
    ChangeIsPortaAperturaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
