#pragma once

#include "scene/propertycommand.h"

// The height of the listed doors and windows; with none listed the default opening takes it.
class ChangeAltezzaAperturaCommand : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaAperturaCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
