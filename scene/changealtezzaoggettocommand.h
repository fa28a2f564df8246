#pragma once

#include "scene/propertycommand.h"

// The 3D height of the listed objects; their contents stretch along z.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
class ChangeAltezzaOggettoCommand : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaOggettoCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
