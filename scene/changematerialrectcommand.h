#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// The solid material of the listed rectangles. With no rectangle listed the
// default rectangle takes it.
class ChangeMaterialRectCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialRectCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* mwin,
                              QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the rectangle page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
