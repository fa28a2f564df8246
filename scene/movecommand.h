#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "scene/elaborateditems.h"

class CTipiElementi;
class QGraphicsItem;
class QGraphicsScene;

// Records where the items are before a move; the caller moves them after the
// push. Undo and redo swap the recorded placement with the current one.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr, bool seleziona = true);
    MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem, QUndoCommand* parent = nullptr,
                bool seleziona = true);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 1234; }
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void record(const QList<QGraphicsItem*>& items);
    void step(bool isUndo);
    // Puts a grip back; answers the element to refresh, if any.
    CTipiElementi* placeGrip(ElaboratedItems* rec, QGraphicsItem* grip, bool isUndo);
    void placeItem(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo);
    // The grip a record stands for, made again when it was dropped.
    static QGraphicsItem* grip(const ElaboratedItems& rec);

    std::vector<std::unique_ptr<ElaboratedItems>> movedList;
    QPointer<QGraphicsScene> myGraphicsScene;
};
