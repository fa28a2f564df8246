#pragma once

#include <QGraphicsScene>
#include <QPointF>

class Documento;

// The scene of hidden-line views and sections. A drag measures: the status
// bar shows the line from the press, both ends snapped to what the view
// shows.
class VectorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VectorScene(Documento* window);

    Documento* mainWin() const { return m_win; }
    QPointF puntoIniziale() const { return m_start; }
    QPointF puntoCorrente() const { return m_current; }

    // The current point and the line from the start, in the user's units.
    void updateStatusBar(const QPointF& start, const QPointF& current);
    // The text updateStatusBar writes.
    QString testoStato(const QPointF& start, const QPointF& current) const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The current point moved onto a vertex in reach; false when none.
    bool aggancia();

    QPointF m_start;
    QPointF m_current;
    Documento* m_win = nullptr;
};
