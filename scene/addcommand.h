#pragma once

#include <QString>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// The element-kind word of the add command's text.
QString createCommandString(QGraphicsItem* item);

// The undoable addition of an item the caller has already put under its
// parent; pushing it shows the item.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem* item, QGraphicsScene* graphicsScene, QGraphicsItem* parentItem,
               bool clearSelection = true, QUndoCommand* parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

private:
    QGraphicsItem* myCustomItem = nullptr;
    QGraphicsScene* myGraphicsScene = nullptr;
    bool m_clearSelection = true;
};
