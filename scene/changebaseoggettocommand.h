#pragma once

#include "scene/propertycommand.h"

// The base of the listed objects, as the plan measures it.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
class ChangeBaseOggettoCommand : public PropertyCommand<qreal>
{
public:
    ChangeBaseOggettoCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                             QUndoCommand* parent = nullptr);
};
