/*
 * Keeps the selected main items from construction on and selects them again in one direction
 * alone, at undo or at redo, as m_quando says. Both directions go through seleziona, which then
 * brings the window's list and state into line.
 */
#include "scene/riselezionacommand.h"

#include <QGraphicsItem>

#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "scene/scene.h"

RiselezionaCommand::RiselezionaCommand(Documento* window, Quando quando, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_window(window)
    , m_quando(quando)
{
    if (Scene* s = window ? window->scene() : nullptr) {
        const QList<QGraphicsItem*> items = s->listSelectedItemPrincipali();
        for (QGraphicsItem* item : items)
            m_items.append(item);
    }
}

void RiselezionaCommand::undo()
{
    if (m_quando == AllAnnulla)
        seleziona();
}

void RiselezionaCommand::redo()
{
    // The flag is read before it is set, so the first redo only marks the push and later ones
    // select.
    const bool spinto = m_spinto;
    m_spinto = true;
    if (m_quando == AlRipristino && spinto)
        seleziona();
}

void RiselezionaCommand::seleziona()
{
    Documento* win = m_window;
    Scene* s = win ? win->scene() : nullptr;
    if (!s)
        return;
    s->clearSelection();
    for (const GuardedItem& guarded : qAsConst(m_items)) {
        QGraphicsItem* item = guarded;
        const auto* element = dynamic_cast<const CTipiElementi*>(item);
        // Items gone, moved to another scene, hidden or deleted are passed over, so fewer may be
        // selected than were kept.
        if (!item || item->scene() != s || !item->isVisible() || (element && element->deleted()))
            continue;
        item->setSelected(true);
    }
    // Filled from the scene, not from m_items, which may hold items just skipped.
    win->m_list_currentSelection = s->listSelectedItem(true, false);
    win->finestra()->verificaSelezione(false, false);
}
