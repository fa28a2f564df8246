#pragma once

#include "scene/refillingmaterialcommand.h"

// The solid material of the listed circles and ellipses. With no ellipse
// listed the default circle takes it.
class ChangeMaterialCircleCommand : public RefillingMaterialCommand
{
public:
    ChangeMaterialCircleCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
