#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>

#include "scene/guardeditem.h"

class QGraphicsItem;
class QGraphicsScene;

// Hides and marks deleted; nothing is freed until the command is discarded,
// when the items still deleted go to the window's garbage set. Deleted
// vertex grips become a copy of their element without those vertices,
// swapped in for it.
class DeleteCommand : public QUndoCommand
{
public:
    DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent = nullptr);
    DeleteCommand(QGraphicsItem* item, QUndoCommand* parent = nullptr);
    ~DeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    // One element some of whose vertices go: the element and its copy
    // without them.
    struct VertexDeletion
    {
        GuardedItem old;
        GuardedItem modified;
    };
    void prepareVertexDeletions();
    // What the items cover in the scene: repainted, not the whole scene.
    QRectF area() const;
    // Asks for the whole scene at once, before the items change, when they
    // are most of the drawing. Whether it did.
    bool repaintWhole() const;

    QList<GuardedItem> list;
    QPointer<QGraphicsScene> myGraphicsScene;
    QVector<VertexDeletion> m_vertexDeletions;
    // Whether the delete stands done: only then are its items the garbage's.
    bool m_done = false;
};
