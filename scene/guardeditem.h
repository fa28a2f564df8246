#pragma once

#include <QPointer>

class QGraphicsItem;

// A graphics item held by an undo command. Drawing items are objects, so the
// command sees through a guard when one was destroyed behind its back and
// answers null instead of a dangling pointer; an item that is no object
// cannot be guarded and is never held.
class GuardedItem
{
public:
    GuardedItem() = default;
    GuardedItem(QGraphicsItem* item); // NOLINT: stands in for the plain pointer
    GuardedItem& operator=(QGraphicsItem* item);

    QGraphicsItem* get() const { return m_guard ? m_item : nullptr; }
    operator QGraphicsItem*() const { return get(); }
    QGraphicsItem* operator->() const { return get(); }

private:
    QGraphicsItem* m_item = nullptr;
    QPointer<QObject> m_guard;
};
