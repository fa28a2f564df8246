#include "scene/selectiontransformcommand.h"

#include <QGraphicsItem>

#include "elements/ctipielementi.h"

SelectionTransformCommand::SelectionTransformCommand(const QList<CTipiElementi*>& list, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(list)
{
    for (CTipiElementi* element : list) {
        m_guards.emplace_back(element);
        m_before.emplace_back(dynamic_cast<QGraphicsItem*>(element));
    }
}

void SelectionTransformCommand::refuse()
{
    m_refused = true;
    setObsolete(true);
}

void SelectionTransformCommand::redo()
{
    if (m_refused)
        return;
    if (m_applied) {
        for (const GeometrySnapshot& after : m_after)
            after.restore();
        return;
    }
    for (const QPointer<CTipiElementi>& element : m_guards) {
        if (element)
            apply(element);
    }
    for (const QPointer<CTipiElementi>& element : m_guards)
        m_after.emplace_back(dynamic_cast<QGraphicsItem*>(element.data()));
    // A transform that moved nothing is no step: the stack drops it.
    if (m_after == m_before) {
        refuse();
        return;
    }
    // Grips and labels refreshed as a later redo refreshes them, so that
    // every redo leaves the same state.
    for (const GeometrySnapshot& after : m_after)
        after.restore();
    m_applied = true;
}

void SelectionTransformCommand::undo()
{
    if (m_refused)
        return;
    for (auto it = m_before.rbegin(); it != m_before.rend(); ++it)
        it->restore();
}
