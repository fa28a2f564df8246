#pragma once

#include "scene/propertycommand.h"

// The distance (cm) of the labels of dimension chains from their line, or
// of the default dimension's when none is listed.
class ChangeDistanzaTestoCommand : public PropertyCommand<qreal>
{
public:
    ChangeDistanzaTestoCommand(QList<QGraphicsItem*> list, qreal distance, Documento* mwin,
                               QUndoCommand* parent = nullptr);
};
