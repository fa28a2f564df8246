/*
 * Undo and redo walk the same list and set each item's stored before or after value, passing over
 * items whose guard answers null.
 */
#include "scene/zordercommand.h"

#include <QGraphicsItem>

ZOrderCommand::ZOrderCommand(const QList<Change>& changes, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_changes(changes)
{
}

void ZOrderCommand::undo()
{
    for (const Change& change : qAsConst(m_changes)) {
        if (QGraphicsItem* item = change.item.get())
            item->setZValue(change.before);
    }
}

void ZOrderCommand::redo()
{
    for (const Change& change : qAsConst(m_changes)) {
        if (QGraphicsItem* item = change.item.get())
            item->setZValue(change.after);
    }
}
