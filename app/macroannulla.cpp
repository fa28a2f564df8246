#include "app/macroannulla.h"

#include <QUndoStack>

#include "app/mainwindow.h"
#include "scene/riselezionacommand.h"

MacroAnnulla::MacroAnnulla(MainWindow* window, const QString& text)
    : m_window(window)
    , m_stack(window->sospendiUndoRedo() ? nullptr : window->undoStack)
{
    if (!m_stack)
        return;
    m_stack->beginMacro(text);
    m_stack->push(new RiselezionaCommand(window, RiselezionaCommand::AllAnnulla));
}

MacroAnnulla::~MacroAnnulla()
{
    if (!m_stack)
        return;
    m_stack->push(new RiselezionaCommand(m_window, RiselezionaCommand::AlRipristino));
    const bool wasModified = m_window->isWindowModified();
    m_stack->endMacro();
    // Only the two selections: the edit changed nothing.
    auto* macro = const_cast<QUndoCommand*>(m_stack->command(m_stack->index() - 1));
    if (macro && macro->childCount() == 2) {
        macro->setObsolete(true);
        m_stack->undo();
        if (!wasModified)
            m_window->setWindowModified(false);
    }
}
