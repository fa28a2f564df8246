#pragma once

#include "scene/propertycommand.h"

// The plan type code of the listed openings; with none listed the default opening takes it.
class ChangeTipoAperturaCommand : public PropertyCommand<int>
{
public:
    ChangeTipoAperturaCommand(QList<QGraphicsItem*> list, short value, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
