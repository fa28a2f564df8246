#pragma once

#include "scene/propertycommand.h"

// The threshold of the listed doors, the sill of the listed windows; with none listed the default opening
// takes it.
class ChangeSoglDavAperturaCommand : public PropertyCommand<qreal>
{
public:
    ChangeSoglDavAperturaCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
