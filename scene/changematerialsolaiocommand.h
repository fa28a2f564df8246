#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// One face material of the listed slabs and roofs: 0 the top, 1 the edges,
// 2 the bottom. With no polygon listed the default polygon takes it.
class ChangeMaterialSolaioCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialSolaioCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value, Documento* mwin,
                                QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the polygon page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
