#pragma once

#include "scene/propertycommand.h"

// The end landing of the listed stairs; the flight follows, or of the default stair when none is listed.
class ChangePianerottoloFinaleCommand : public PropertyCommand<qreal>
{
public:
    ChangePianerottoloFinaleCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                    QUndoCommand* parent = nullptr);
};
