#pragma once

#include "scene/propertycommand.h"

// Whether a change of one radius of the listed ellipses scales the other
// too; with none listed the default circle takes it.
class ChangeCollegamentoCommand : public PropertyCommand<bool>
{
public:
    ChangeCollegamentoCommand(QList<QGraphicsItem*> list, bool collega, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
