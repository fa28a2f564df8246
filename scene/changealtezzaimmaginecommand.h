#pragma once

#include "scene/propertycommand.h"

// The height of the listed pictures, in centimetres.
class ChangeAltezzaImmagineCommand : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaImmagineCommand(QList<QGraphicsItem*> list, qreal altezza, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
