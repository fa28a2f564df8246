#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

class CTipiElementi;
class QGraphicsItem;
class QGraphicsScene;

// One item's recorded placement.
struct ElaboratedItems
{
    QGraphicsItem* myItem = nullptr;
    QPointF pos;
    // p1: scene position at construction; p2: last undo's grip displacement.
    QLineF line;
    QTransform transf;
    qreal dist = 0;
    qreal realValue = 0;
};

// Records where the items are before a move; the caller moves them after the
// push. Undo and redo swap the recorded placement with the current one.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr, bool seleziona = true);
    MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem,
                QUndoCommand* parent = nullptr, bool seleziona = true);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 1234; }
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void record(const QList<QGraphicsItem*>& items);
    void step(bool isUndo);

    QList<ElaboratedItems*> movedList;
    QGraphicsScene* myGraphicsScene = nullptr;
};
