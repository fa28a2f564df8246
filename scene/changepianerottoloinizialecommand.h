#pragma once

#include "scene/propertycommand.h"

// The start landing of the listed stairs; flight and riser follow, or of the default stair when none is
// listed.
class ChangePianerottoloInizialeCommand : public PropertyCommand<qreal>
{
public:
    ChangePianerottoloInizialeCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                      QUndoCommand* parent = nullptr);
};
