#pragma once

#include "scene/propertycommand.h"

// Closes or opens polygons; with no polygon among the items the window's
// default polygon takes the choice.
class ChangeChiusoCommand : public PropertyCommand<bool>
{
public:
    ChangeChiusoCommand(QList<QGraphicsItem*> list, bool closed, Documento* mwin,
                        QUndoCommand* parent = nullptr);
};
