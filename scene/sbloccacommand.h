#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class CTipiElementi;
class QGraphicsScene;

// The undoable "Sblocca tutto": unlocks every locked element of the scene,
// on every floor, selected or not; undo locks the same ones again.
class SbloccaCommand : public QUndoCommand
{
public:
    // The parent is not used: the step always stands alone on the stack.
    SbloccaCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    // The elements the step unlocks, while they live.
    QList<CTipiElementi*> elementi() const;

private:
    QList<QPointer<CTipiElementi>> m_list;
};
