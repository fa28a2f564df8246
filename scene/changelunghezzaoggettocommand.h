#pragma once

#include "scene/propertycommand.h"

// The length of the listed objects, as the plan measures it.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
class ChangeLunghezzaOggettoCommand : public PropertyCommand<qreal>
{
public:
    ChangeLunghezzaOggettoCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                  QUndoCommand* parent = nullptr);
};
