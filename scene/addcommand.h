#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include "scene/guardeditem.h"

class QGraphicsItem;
class QGraphicsScene;

// The element-kind word of the add command's text.
QString createCommandString(QGraphicsItem* item);

// The undoable addition of an item the caller has already put under its
// parent; pushing it shows the item. An add that the stack drops while
// undone frees its item: nothing can bring it back any more.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem* item, QGraphicsScene* graphicsScene, QGraphicsItem* parentItem,
               bool clearSelection = true, QUndoCommand* parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    // The item added, while it lives.
    QGraphicsItem* item() const { return myCustomItem; }

private:
    // The item, when it still lives in the command's scene.
    QGraphicsItem* liveItem() const;

    GuardedItem myCustomItem;
    QPointer<QGraphicsScene> myGraphicsScene;
    bool m_clearSelection = true;
    // Whether the add stands done: only an undone one may free its item.
    bool m_done = false;
};
