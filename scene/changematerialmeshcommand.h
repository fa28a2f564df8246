#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// The 3D material of the listed meshes. With no mesh listed the default
// mesh takes it.
class ChangeMaterialMeshCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialMeshCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* mwin,
                              QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the mesh page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
