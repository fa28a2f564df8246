#pragma once

#include <QPointer>
#include <QUndoCommand>
#include <QVector>

class CTipiElementi;
class QGraphicsItem;
struct TestoQuota;

// A vertex in the middle of the side that starts at a polygon's grip. The
// grip is kept as its element and index: grips come and go with the
// selection.
class AddVertexCommand : public QUndoCommand
{
public:
    AddVertexCommand(QGraphicsItem* grip, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QGraphicsItem* element() const;

    QPointer<CTipiElementi> m_element;
    int m_gripIndex = -1;
    // The index the new vertex takes.
    int m_inserted = -1;
    // A chain's texts before the insertion, which lays them out again.
    QVector<TestoQuota> m_testi;
    // The contour ends before the insertion.
    QVector<int> tCompl;
};
