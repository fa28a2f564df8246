#pragma once

#include "scene/propertycommand.h"

// The base of the listed pictures, in centimetres.
class ChangeBaseImmagineCommand : public PropertyCommand<qreal>
{
public:
    ChangeBaseImmagineCommand(QList<QGraphicsItem*> list, qreal base, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
