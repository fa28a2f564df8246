#pragma once

#include "scene/propertycommand.h"

// Whether a change of one side of the listed pictures scales the other too.
class ChangeCollegatiImmagineCommand : public PropertyCommand<bool>
{
public:
    ChangeCollegatiImmagineCommand(QList<QGraphicsItem*> list, bool collegati, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
};
