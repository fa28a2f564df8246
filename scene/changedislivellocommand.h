#pragma once

#include "scene/propertycommand.h"

// The total rise of the listed stairs; the riser follows, or of the default stair when none is listed.
class ChangeDislivelloCommand : public PropertyCommand<qreal>
{
public:
    ChangeDislivelloCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
