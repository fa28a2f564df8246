#pragma once

#include "scene/refillingmaterialcommand.h"

class CTipoMateriale;

// The solid material of the listed rectangles. With no rectangle listed the
// default rectangle takes it.
class ChangeMaterialRectCommand : public RefillingMaterialCommand
{
public:
    ChangeMaterialRectCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
