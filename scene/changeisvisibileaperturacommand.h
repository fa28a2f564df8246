#pragma once

#include "scene/propertycommand.h"

// Whether the glass of the listed openings is shown; with none listed the default opening takes it.
class ChangeIsVisibileAperturaCommand : public PropertyCommand<bool>
{
public:
    ChangeIsVisibileAperturaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                    QUndoCommand* parent = nullptr);
};
