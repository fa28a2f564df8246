#pragma once

#include <QList>
#include <QRectF>
#include <QVector>

#include <vector>

class QGraphicsItem;

// What a floor's repaint needs of its children without asking each of them
// every time: their stacking order, and for plain segments (most of a large
// drawing) their box in the floor's coordinates. The order is the floor's
// own list, shared: any change of it (a child added or removed, a new
// stacking order) leaves the floor with a copy of its own, which tells the
// cache. Segments report their own moves and reshapes; the scene's reports
// of changed areas catch what reaches a segment past its own class.
class FloorChildCache
{
public:
    enum Kind : unsigned char {
        // Painted through the full walk: anything but a plain segment.
        Visit,
        // A segment without children, culled by its cached box.
        Segment
    };

    // Brings the cache up to date with floor's children.
    void refresh(QGraphicsItem* floor);
    // child, a child of the floor, moved or changed its shape or make-up.
    void noteChanged(QGraphicsItem* child);
    // Something changed within area, in the floor's coordinates.
    void noteChangedArea(const QRectF& area);
    // Forgets everything: the next refresh rebuilds.
    void clear();

    int size() const { return int(m_kinds.size()); }
    QGraphicsItem* item(int i) const { return m_children.at(i); }
    Kind kind(int i) const { return Kind(m_kinds[size_t(i)]); }
    // Whether the cached box of a segment meets area (closed intervals, so
    // that a box of no width or height still meets what it lies on).
    bool meets(int i, const QRectF& area) const
    {
        const Box& b = m_boxes[size_t(i)];
        return b.x0 <= area.right() && area.left() <= b.x1 && b.y0 <= area.bottom() && area.top() <= b.y1;
    }

private:
    struct Box
    {
        qreal x0, y0, x1, y1;
    };

    void rebuild(const QList<QGraphicsItem*>& children);
    void describe(int i);

    QList<QGraphicsItem*> m_children;
    std::vector<Box> m_boxes;
    std::vector<unsigned char> m_kinds;
    QVector<QGraphicsItem*> m_changed;
    QVector<QRectF> m_areas;
    bool m_valid = false;
};
