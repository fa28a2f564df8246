#pragma once

#include "scene/propertycommand.h"

// The tread thickness of the listed stairs, or of the default stair when none is listed.
class ChangeSpessorePedataCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpessorePedataCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
