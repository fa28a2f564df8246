#pragma once

#include "scene/propertycommand.h"

// The head shape code of the listed openings; with none listed the default opening takes it.
class ChangeGeometriaAperturaCommand : public PropertyCommand<int>
{
public:
    ChangeGeometriaAperturaCommand(QList<QGraphicsItem*> list, short value, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
};
