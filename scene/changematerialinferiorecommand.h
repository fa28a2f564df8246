#pragma once

#include "scene/stairmaterialcommand.h"

// The material of the underside of the listed stairs.
class ChangeMaterialInferioreCommand : public StairMaterialCommand
{
public:
    ChangeMaterialInferioreCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
};
