#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// One material of the listed doors and windows: slot 0 the frame, 1 the
// glass or panel. With no opening listed the default opening takes it.
class ChangeMaterialAperturaCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialAperturaCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value,
                                  Documento* mwin, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the opening page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
