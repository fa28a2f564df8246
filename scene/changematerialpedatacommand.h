#pragma once

#include "scene/stairmaterialcommand.h"

// The material of the treads of the listed stairs.
class ChangeMaterialPedataCommand : public StairMaterialCommand
{
public:
    ChangeMaterialPedataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
