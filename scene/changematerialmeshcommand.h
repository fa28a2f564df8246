#pragma once

#include "scene/refillingmaterialcommand.h"

class CTipoMateriale;

// The 3D material of the listed meshes. With no mesh listed the default
// mesh takes it.
class ChangeMaterialMeshCommand : public RefillingMaterialCommand
{
public:
    ChangeMaterialMeshCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
