#pragma once

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class CTipiElementi;
class QGraphicsItem;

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
};
