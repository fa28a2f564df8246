#pragma once

#include "scene/propertycommand.h"

// The jamb size of one side (0 left, 1 right) of the listed openings; with none listed the default opening
// takes it.
class ChangeDimMazRLAperturaCommand : public PropertyCommand<qreal>
{
public:
    ChangeDimMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value, short side, Documento* mwin,
                                  QUndoCommand* parent = nullptr);
};
