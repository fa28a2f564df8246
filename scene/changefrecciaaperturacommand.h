#pragma once

#include "scene/propertycommand.h"

// The arch rise of the listed openings; with none listed the default opening takes it.
class ChangeFrecciaAperturaCommand : public PropertyCommand<qreal>
{
public:
    ChangeFrecciaAperturaCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
