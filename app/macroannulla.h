#pragma once

#include <QString>

class MainWindow;
class QUndoStack;

// A macro on the window's undo stack for the lifetime of this object, or
// nothing while undo is suspended. Its undo and redo give the selection
// back as it was before and after the edit, and a macro that recorded
// nothing else leaves no step.
class MacroAnnulla
{
public:
    MacroAnnulla(MainWindow* window, const QString& text);
    ~MacroAnnulla();
    MacroAnnulla(const MacroAnnulla&) = delete;
    MacroAnnulla& operator=(const MacroAnnulla&) = delete;

private:
    MainWindow* m_window;
    QUndoStack* m_stack;
};
