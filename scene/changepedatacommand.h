#pragma once

#include "scene/propertycommand.h"

// The tread depth of the listed stairs; their flights follow, or of the default stair when none is listed.
class ChangePedataCommand : public PropertyCommand<qreal>
{
public:
    ChangePedataCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                        QUndoCommand* parent = nullptr);
};
