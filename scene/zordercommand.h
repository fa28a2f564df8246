#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include "scene/guardeditem.h"

class QGraphicsItem;

// A change of stacking order as one undo step. The caller has already given
// the items their new values; redo gives them again, undo the old ones as
// they were, selection raise included.
class ZOrderCommand : public QUndoCommand
{
public:
    struct Change
    {
        GuardedItem item;
        qreal before = 0;
        qreal after = 0;
    };

    ZOrderCommand(const QList<Change>& changes, const QString& text, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    const QList<Change>& changes() const { return m_changes; }

private:
    QList<Change> m_changes;
};
