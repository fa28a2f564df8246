#pragma once

#include "scene/stairmaterialcommand.h"

// The material of the risers of the listed stairs.
class ChangeMaterialAlzataCommand : public StairMaterialCommand
{
public:
    ChangeMaterialAlzataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* mwin,
                                QUndoCommand* parent = nullptr);
};
