#pragma once

#include "scene/propertycommand.h"

// The rounding of the measures of dimension chains (kArrNessuno, kArr5,
// kArr10), or of the default dimension's when none is listed.
class ChangeArrotondamentoCommand : public PropertyCommand<int>
{
public:
    ChangeArrotondamentoCommand(QList<QGraphicsItem*> list, int rounding, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
