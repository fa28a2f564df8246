#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// The solid material of the listed circles and ellipses. With no ellipse
// listed the default circle takes it.
class ChangeMaterialCircleCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialCircleCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* mwin,
                                QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether undo and redo refill the circle page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

private:
    bool chiamaUserFill = true;
};
