#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QVector>

#include <vector>

class QGraphicsItem;

// What a floor's repaint and the scene's queries need of its children
// without asking each of them every time: their stacking order, and for
// plain segments and walls (most of a large drawing) their box in the
// floor's coordinates, filed in a grid so that what meets an area is found
// without a pass over the floor. The order is the floor's
// own list, shared: any change of it (a child added or removed, a new
// stacking order) leaves the floor with a copy of its own, which tells the
// cache. Segments and walls report their own moves and reshapes; the scene's
// reports of changed areas catch what reaches them past their own class.
class FloorChildCache
{
public:
    enum Kind : unsigned char {
        // Painted through the full walk: anything but a plain segment.
        Visit,
        // A segment without children, culled by its cached box.
        Segment,
        // A wall without children, culled by its cached box and painted
        // through the full walk.
        Wall,
        // A wall or segment whose only children are its grips and length
        // labels: its box holds the labels and the grips' places, and a
        // query reaches past it by the grips' size on screen. Painted
        // through the full walk.
        Adorned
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
    // The children that may meet area (floor coordinates): the boxed ones
    // whose box meets it and all the others, by their place in the order.
    // The boxes of adorned children are met from reach farther, side by
    // side (floor units: how far their grips paint past their places on
    // screen). Call after refresh.
    void near(const QRectF& area, std::vector<int>& out, const QMarginsF& reach = {});
    // The same for count areas at once: each child once, in the order.
    void near(const QRectF* areas, int count, std::vector<int>& out, const QMarginsF& reach = {});

private:
    struct Box
    {
        qreal x0, y0, x1, y1;
    };
    // Cells of the grid a box covers, inclusive.
    struct Span
    {
        int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    };

    void buildGrid();
    Span spanOf(const Box& b) const;
    Span coarseSpanOf(const Box& b) const;
    // The list a box of span s goes to: fine cells, coarse cells or the
    // wide list.
    template <typename F>
    void eachListOf(const Box& b, F visit);
    void file(int i);
    void unfile(int i, const Box& old);

    void rebuild(const QList<QGraphicsItem*>& children);
    // Takes children that follow the known ones unchanged; false otherwise.
    bool appended(const QList<QGraphicsItem*>& children);
    // Takes children that are the known ones with some left out, in the same
    // order; false otherwise.
    bool removed(const QList<QGraphicsItem*>& children);
    // Takes children that are the known ones with a few left out, a few
    // new and a few moved; false otherwise.
    bool edited(const QList<QGraphicsItem*>& children);
    // Gives every grid entry its new place (below 0: gone).
    template <typename P>
    void renumberGrid(P place);
    // Drops the noted changes of children gone.
    void forgetChanged(std::vector<QGraphicsItem*>& gone);
    // The boxed entries whose box meets one of areas, by the grid.
    void boxedMeeting(const QVector<QRectF>& areas, std::vector<int>& out);
    // Describes the entry and files it again in the grid.
    void describe(int i);
    void describeEntry(int i);

    QList<QGraphicsItem*> m_children;
    std::vector<Box> m_boxes;
    std::vector<unsigned char> m_kinds;
    QVector<QGraphicsItem*> m_changed;
    QVector<QRectF> m_areas;
    int m_lastJoined = 0;
    bool m_valid = false;

    // The grid, built at the first query after a rebuild and kept up to
    // date entry by entry after it. Boxes past the grid's extent go to its
    // edge cells, and boxes over many cells to one list of their own.
    bool m_gridValid = false;
    qreal m_gridX = 0, m_gridY = 0, m_cell = 1;
    int m_nx = 0, m_ny = 0;
    std::vector<std::vector<int>> m_cells;
    // Long boxes (walls and lines across a floor) in cells kCoarse times
    // as wide, so a query does not look at every one of them.
    int m_cnx = 0, m_cny = 0;
    std::vector<std::vector<int>> m_coarse;
    std::vector<int> m_wide;
    // The children without a box, in order.
    std::vector<int> m_unboxed;
    std::vector<unsigned> m_seen;
    unsigned m_query = 0;
};
