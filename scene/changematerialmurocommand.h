#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;
class CTipoMurRec;

// One face material of the listed walls: 0 exterior, 1 top, 2 interior,
// 3 bottom, 4 both ends. With no wall listed the default wall takes it.
class ChangeMaterialMuroCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value, Documento* mwin,
                              QUndoCommand* parent = nullptr);
    // The one given wall.
    ChangeMaterialMuroCommand(CTipoMurRec* muro, int index, CTipoMateriale* value, Documento* mwin,
                              QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the wall page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
