#pragma once

#include "scene/propertycommand.h"

// The opacity of the listed items, of any kind, from the panel's slider:
// built at the press, before anything moves, given the final opacity and
// pushed at the release.
class ChangeOpacityCommand : public PropertyCommand<qreal>
{
public:
    ChangeOpacityCommand(QList<QGraphicsItem*> list, Documento* mwin, QUndoCommand* parent = nullptr);
    void setOpacity(qreal opacity) { setValue(opacity); }
};
