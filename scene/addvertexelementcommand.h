#pragma once

#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class CTipiElementi;
class QGraphicsItem;
class Scene;

// A vertex at a scene point on the side after vertex index of a polygon.
class AddVertexElementCommand : public QUndoCommand
{
public:
    AddVertexElementCommand(QGraphicsItem* element, int index, QPointF point, Scene* scene,
                            QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QGraphicsItem* element() const;

    QPointer<CTipiElementi> m_element;
    Scene* m_scene = nullptr;
    int m_index = 0;
    QPointF m_point;
    int m_inserted = -1;
};
