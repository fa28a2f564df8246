#pragma once

#include "scene/propertycommand.h"

// The sill thickness of the listed openings; with none listed the default opening takes it.
class ChangeSpessoreDavanzaleAperturaCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpessoreDavanzaleAperturaCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                           QUndoCommand* parent = nullptr);
};
