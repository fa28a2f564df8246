#pragma once

#include "scene/propertycommand.h"

// The jamb width of one side (0 left, 1 right) of the listed openings; with none listed the default opening
// takes it.
class ChangeAmpMazRLAperturaCommand : public PropertyCommand<qreal>
{
public:
    ChangeAmpMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value, short side, Documento* mwin,
                                  QUndoCommand* parent = nullptr);
};
