#include "app/macroannulla.h"

#include <QUndoStack>

#include "app/mainwindow.h"
#include "scene/riselezionacommand.h"

MacroAnnulla::MacroAnnulla(MainWindow* window, const QString& text, bool tieneSelezione)
    : m_window(window)
    , m_stack(window->sospendiUndoRedo() ? nullptr : window->undoStack)
    , m_tieneSelezione(tieneSelezione)
{
    if (!m_stack)
        return;
    m_stack->beginMacro(text);
    if (m_tieneSelezione)
        m_stack->push(new RiselezionaCommand(window, RiselezionaCommand::AllAnnulla));
}

MacroAnnulla::~MacroAnnulla()
{
    if (!m_stack)
        return;
    if (m_tieneSelezione)
        m_stack->push(new RiselezionaCommand(m_window, RiselezionaCommand::AlRipristino));
    m_stack->endMacro();
}
