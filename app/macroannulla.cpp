#include "app/macroannulla.h"

#include <QUndoStack>

#include "app/mainwindow.h"

MacroAnnulla::MacroAnnulla(MainWindow* window, const QString& text)
    : m_stack(window->sospendiUndoRedo() ? nullptr : window->undoStack)
{
    if (m_stack)
        m_stack->beginMacro(text);
}

MacroAnnulla::~MacroAnnulla()
{
    if (m_stack)
        m_stack->endMacro();
}
