#pragma once

#include "scene/propertycommand.h"

// Whether a change of one side of the listed rectangles scales the other
// too; with none listed the default rectangle takes it.
class ChangeCollegamentoRecCommand : public PropertyCommand<bool>
{
public:
    ChangeCollegamentoRecCommand(QList<QGraphicsItem*> list, bool collega, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
