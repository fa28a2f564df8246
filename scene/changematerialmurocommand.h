#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// One face material of the listed walls: 0 exterior, 1 top, 2 interior,
// 3 bottom, 4 both ends. With no wall listed the default wall takes it.
class ChangeMaterialMuroCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int slot, CTipoMateriale* value, MainWindow* mwin,
                              QUndoCommand* parent = nullptr);
};
