#pragma once

#include <QUndoCommand>

// A step that does nothing: pushing it after an undo drops the undone
// command above it without a trace.
class NullCommand : public QUndoCommand
{
public:
    explicit NullCommand(QUndoCommand* parent = nullptr);

    void undo() override {}
    void redo() override {}
};
