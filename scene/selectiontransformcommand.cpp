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
    for (const QPointer<CTipiElementi>& element : m_guards) {
        if (element)
            apply(element);
    }
}

void SelectionTransformCommand::undo()
{
    if (m_refused)
        return;
    for (auto it = m_before.rbegin(); it != m_before.rend(); ++it)
        it->restore();
}
