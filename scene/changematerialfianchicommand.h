#pragma once

#include "scene/stairmaterialcommand.h"

// The material of the sides of the listed stairs.
class ChangeMaterialFianchiCommand : public StairMaterialCommand
{
public:
    ChangeMaterialFianchiCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
