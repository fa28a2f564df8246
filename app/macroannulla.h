#pragma once

#include <QString>

class MainWindow;
class QUndoStack;

// A macro on the window's undo stack for the lifetime of this object, or
// nothing while undo is suspended.
class MacroAnnulla
{
public:
    MacroAnnulla(MainWindow* window, const QString& text);
    ~MacroAnnulla();
    MacroAnnulla(const MacroAnnulla&) = delete;
    MacroAnnulla& operator=(const MacroAnnulla&) = delete;

private:
    QUndoStack* m_stack;
};
