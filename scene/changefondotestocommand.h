#pragma once

#include "scene/propertycommand.h"

// Whether the labels of dimension chains and openings are painted on an
// opaque background; the default dimension takes it when none is listed.
class ChangeFondoTestoCommand : public PropertyCommand<bool>
{
public:
    ChangeFondoTestoCommand(QList<QGraphicsItem*> list, bool opaque, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
