#pragma once

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Hides and marks deleted; nothing is freed until the command is discarded,
// when the items still deleted go to the window's garbage set.
class DeleteCommand : public QUndoCommand
{
public:
    DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent = nullptr);
    DeleteCommand(QGraphicsItem* item, QUndoCommand* parent = nullptr);
    ~DeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    void markModified();

    QList<QGraphicsItem*> list;
    QGraphicsScene* myGraphicsScene = nullptr;
};
