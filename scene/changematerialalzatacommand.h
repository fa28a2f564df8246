#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// The material of the risers of the listed stairs. With no stair listed the
// default stair takes it.
class ChangeMaterialAlzataCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialAlzataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* mwin,
                                QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the stair page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
