#pragma once

#include <QUndoCommand>

#include "scene/guardeditem.h"

// The opening names its new frame (none, when the frame was detached); undo
// names the old one again. The frame items and their objects come and go
// through their own add and delete commands in the same macro; the wall is
// cut again in 3D each way.
class ScambiaInfissoCommand : public QUndoCommand
{
public:
    ScambiaInfissoCommand(QGraphicsItem* opening, QGraphicsItem* oldFrame, QGraphicsItem* newFrame,
                          QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void applica(const GuardedItem& frame);

    GuardedItem m_opening;
    GuardedItem m_oldFrame;
    GuardedItem m_newFrame;
};
