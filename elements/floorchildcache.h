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
// without a pass over the floor. The floor tells the cache of each child it
// gains or loses, so the cache never asks the floor for its list: the
// toolkit sorts the whole list again for that after any child is added or
// raised, and then again to add the next one. Each child keeps its entry
// (its slot) for as long as it stays; the stacking order is the toolkit's,
// by z and then by the order the children came. Segments and walls report
// their own moves, reshapes and heights; the others' heights are looked at
// whenever they are listed, and the scene's reports of changed areas catch
// what reaches the boxed ones past their own class.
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
        // labels, with grips that may paint: its box holds the labels and
        // the grips' places, and a query reaches past it by the grips' size
        // on screen. Painted through the full walk.
        Adorned,
        // The same with grips that paint nothing (neither they nor their
        // element selected, none under the pointer), or none: its box holds
        // the labels and the grips' places. Painted through the full walk.
        Labelled
    };

    // Brings the cache up to date with floor's children.
    void refresh(QGraphicsItem* floor);
    // The floor gained or lost child (as it happens: the child may be
    // half made, or half gone, and is not looked at until the refresh).
    void noteAdded(QGraphicsItem* child);
    void noteRemoved(QGraphicsItem* child);
    // child, a child of the floor, moved or changed its shape, make-up or
    // height.
    void noteChanged(QGraphicsItem* child);
    // Something changed within area, in the floor's coordinates.
    void noteChangedArea(const QRectF& area);
    // Forgets everything: the next refresh asks the floor for its children.
    void clear();

    // The children known.
    int size() const { return m_slotsFiled ? m_slotOf.size() : m_unfiled; }
    // By slot, as near() gives them.
    QGraphicsItem* item(int i) const { return m_items[size_t(i)]; }
    Kind kind(int i) const { return Kind(m_kinds[size_t(i)]); }
    // Whether the cached box of a segment meets area (closed intervals, so
    // that a box of no width or height still meets what it lies on).
    bool meets(int i, const QRectF& area) const
    {
        const Box& b = m_boxes[size_t(i)];
        return b.x0 <= area.right() && area.left() <= b.x1 && b.y0 <= area.bottom() && area.top() <= b.y1;
    }
    // The slots of the children that may meet area (floor coordinates): the
    // boxed ones whose box meets it and all the others, in stacking order.
    // The boxes of adorned children are met from reach farther, side by
    // side (floor units: how far their grips reach past their places on
    // screen). For a paint (painting), only the children whose grips may
    // paint are reached for: a query meets grips that paint nothing too.
    // Call after refresh.
    void near(const QRectF& area, std::vector<int>& out, const QMarginsF& reach = {}, bool painting = false);
    // The same for count areas at once: each child once, in the order.
    void near(const QRectF* areas, int count, std::vector<int>& out, const QMarginsF& reach = {},
              bool painting = false);
    // The same, but only slot pivot and the children stacked over it, for a
    // paint over a picture of what lies under pivot: with the grid and the
    // stacking order known, it costs what stacks over pivot, not all that
    // meets the areas.
    void nearFrom(int pivot, const QRectF* areas, int count, std::vector<int>& out, const QMarginsF& reach = {},
                  bool painting = false);
    // The slots of the walls whose box may meet area, with others the grid
    // lists there, in no order. Call after refresh.
    void nearWalls(const QRectF& area, std::vector<int>& out);
    // The slot of child, or -1 when the cache does not know it. Call after
    // refresh.
    int slotOfChild(const QGraphicsItem* child) { return slotOf().find(child); }
    // Whether slot a stacks below slot b (their heights as last looked at).
    bool stacksBelow(int a, int b) const { return less(a, b); }
    // Whether queries have the grid: after a rebuild it is built by the
    // first query over less than most of the floor, or by buildGridNow(),
    // which also files the children by address for the changes to come.
    bool hasGrid() const { return m_gridValid; }
    void buildGridNow();

private:
    struct Box
    {
        qreal x0, y0, x1, y1;
    };
    // Where a child stacks: those behind the floor first, then by height,
    // then by the order they came.
    struct Key
    {
        qreal z = 0;
        quint32 order = 0;
        bool front = true;
        bool operator<(const Key& o) const
        {
            if (front != o.front)
                return !front;
            if (z != o.z)
                return z < o.z;
            return order < o.order;
        }
    };
    enum State : unsigned char { Free, Pending, Described };
    // The slot of each child known, by its address: open addressing over two
    // arrays, about half the memory of a toolkit hash of as many children.
    class SlotTable
    {
    public:
        int find(const QGraphicsItem* child) const;
        // child must not be there yet.
        void insert(const QGraphicsItem* child, int slot);
        // The slot child had, or -1.
        int take(const QGraphicsItem* child);
        void clear();
        void reserve(int count);
        int size() const { return m_count; }

    private:
        size_t place(const QGraphicsItem* child) const;
        // To at least capacity places, those gone dropped.
        void grow(size_t capacity);
        std::vector<const QGraphicsItem*> m_keys;
        std::vector<int> m_slots;
        int m_count = 0;
        int m_gone = 0;
    };
    // Cells of the grid a box covers, inclusive.
    struct Span
    {
        int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    };

    void buildGrid();
    bool gridOutgrown() const
    {
        return m_filed > 2 * m_filedAtBuild + 64 || m_filedOutside > m_filedAtBuild / 4 + 64;
    }
    struct Level
    {
        qreal cell = 1;
        int nx = 1, ny = 1;
        std::vector<std::vector<int>> cells;
    };
    Span spanOf(const Box& b, const Level& level) const;
    // The lists a box goes to: the cells of the finest level where it
    // covers few of them.
    template <typename F>
    void eachListOf(const Box& b, F visit);
    void file(int i);
    void unfile(int i, const Box& old);
    // Takes slot i out of the grid or the unboxed list, and puts it back.
    void unlist(int i);
    void list(int i);

    void rebuild(const QList<QGraphicsItem*>& children);
    // What a query by the grid found: the boxed children meeting the areas
    // listed, or a pass over every child needed instead (past the grid's
    // cells, or over areas without bounds).
    enum Found { Listed, Pass, Everything };
    // wider: each area widened by the grips' reach.
    Found boxedNear(const QRectF* areas, const QRectF* wider, int count, std::vector<int>& out,
                    bool painting);
    // Whether a query reaches past the box of slot i by the grips' reach.
    bool reachedFor(int i, bool painting) const
    {
        const unsigned char k = m_kinds[size_t(i)];
        return k == Adorned || (k == Labelled && !painting);
    }
    // The boxed entries whose box meets one of areas, by the grid.
    void boxedMeeting(const QVector<QRectF>& areas, std::vector<int>& out);
    // Describes the entry and files it again in the grid.
    void describe(int i);
    void describeEntry(int i);
    Key keyOf(int i) const;
    bool less(int a, int b) const { return m_keys[size_t(a)] < m_keys[size_t(b)]; }
    struct ByKey
    {
        const FloorChildCache* cache;
        bool operator()(int a, int b) const { return cache->less(a, b); }
    };
    ByKey byKey() const { return ByKey{this}; }
    // The unboxed children's heights, which nothing reports, looked at
    // again; their list sorted again if one moved.
    void followUnboxed();
    // The same with no grid: every unboxed child's height looked at.
    void followVisited();
    bool isWall(int i) const;
    // Whether areas (floor coordinates) take in a quarter or more of the
    // box around the boxed children.
    bool takesInMost(const QRectF* areas, int count) const;
    // Whether slot i's height moved; its key is kept up to date.
    bool followKey(int i);
    // The box around the boxed children, and how many there are.
    int boxedExtent(Box& extent) const;
    // Every child, in stacking order.
    const std::vector<int>& order();

    // By slot.
    std::vector<QGraphicsItem*> m_items;
    std::vector<Box> m_boxes;
    std::vector<unsigned char> m_kinds;
    std::vector<unsigned char> m_states;
    std::vector<Key> m_keys;
    std::vector<int> m_freeSlots;
    SlotTable m_slotOf;
    // After a rebuild the children are filed at the first lookup; until
    // then m_unfiled of them are known.
    bool m_slotsFiled = true;
    int m_unfiled = 0;
    SlotTable& slotOf();
    quint32 m_nextOrder = 0;
    // Slots of children come since the last refresh.
    std::vector<int> m_pending;
    QVector<QGraphicsItem*> m_changed;
    bool m_allChanged = false;
    QVector<QRectF> m_areas;
    int m_lastJoined = 0;
    bool m_valid = false;
    // All slots in stacking order, made again when it is asked for after a
    // change other than a child added on top.
    std::vector<int> m_order;
    bool m_orderValid = false;

    // The grid, built at the first query after a rebuild and kept up to
    // date entry by entry after it. Boxes past the grid's extent go to its
    // edge cells, and boxes over many cells to the cells of a coarser
    // level. A floor that grows well past what the grid was built for (twice the
    // boxes, or a quarter more beyond its extent) has it built again, so
    // its cells keep about as few boxes as they had.
    bool m_gridValid = false;
    int m_filed = 0;
    int m_filedAtBuild = 0;
    int m_filedOutside = 0;
    qreal m_gridX = 0, m_gridY = 0, m_cell = 1;
    int m_nx = 0, m_ny = 0;
    // Each level's cells twice as wide as the one before, up to a few over
    // the whole extent: a box is listed by a few cells of one level, so a
    // query does not meet a long one once for each of many small cells it
    // crosses.
    std::vector<Level> m_levels;
    // The children without a box, in stacking order.
    std::vector<int> m_unboxed;
    // The walls among them, by slot.
    std::vector<int> m_unboxedWalls;
    std::vector<unsigned> m_seen;
    unsigned m_query = 0;
};
