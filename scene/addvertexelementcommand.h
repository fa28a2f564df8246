#pragma once

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>

class CTipiElementi;
class QGraphicsItem;
struct TestoQuota;

// A vertex at a scene point on the side after vertex index of a polygon.
class AddVertexElementCommand : public QUndoCommand
{
public:
    AddVertexElementCommand(QGraphicsItem* element, int index, QPointF point, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QGraphicsItem* element() const;

    QPointer<CTipiElementi> m_element;
    int m_index = 0;
    QPointF m_point;
    int m_inserted = -1;
    // A chain's texts before the insertion, which lays them out again.
    QVector<TestoQuota> m_testi;
};
