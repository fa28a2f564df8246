#pragma once

#include "scene/propertycommand.h"

// The level of the listed meshes, or of the default mesh when none is listed.
class ChangeQuotaMeshCommand : public PropertyCommand<qreal>
{
public:
    ChangeQuotaMeshCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                           QUndoCommand* parent = nullptr);
};
