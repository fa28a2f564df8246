#pragma once

#include "scene/stairmaterialcommand.h"

// The material of the risers of the listed stairs.
class ChangeMaterialAlzataCommand : public StairMaterialCommand
{
public:
    ChangeMaterialAlzataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
