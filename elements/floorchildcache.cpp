#include "elements/floorchildcache.h"

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/labelgraphics.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"

namespace {

// Past these, refreshing entry by entry costs more than starting again.
constexpr int kMaxChanged = 64;
constexpr int kMaxAreas = 64;
// Cells of a level a box may cover before it goes to the next one.
constexpr int kMaxCells = 4;
constexpr int kLevelRatio = 2;
constexpr int kMaxSide = 2048;
// Past these many children over a pivot, they are found by their places.
constexpr std::ptrdiff_t kMaxOver = 1024;

bool finite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top())
           && std::isfinite(r.bottom());
}

int cellIndex(qreal v, qreal origin, qreal cell, int count)
{
    const qreal c = std::floor((v - origin) / cell);
    if (!(c >= 0))
        return 0;
    if (c >= count - 1)
        return count - 1;
    return int(c);
}

// A side of reach below 0 or not a number widens nothing.
QMarginsF widening(const QMarginsF& reach)
{
    auto side = [](qreal r) { return r >= 0 ? r : qreal(0); };
    return QMarginsF(side(reach.left()), side(reach.top()), side(reach.right()), side(reach.bottom()));
}

// Never a child's address: an entry whose child left.
const QGraphicsItem* const kGone = reinterpret_cast<const QGraphicsItem*>(quintptr(1));

} // namespace

size_t FloorChildCache::SlotTable::place(const QGraphicsItem* child) const
{
    // Addresses differ in their middle bits; a multiply spreads them.
    const quint64 h = quint64(quintptr(child) >> 4) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 20) & (m_keys.size() - 1);
}

int FloorChildCache::SlotTable::find(const QGraphicsItem* child) const
{
    if (m_keys.empty())
        return -1;
    const size_t mask = m_keys.size() - 1;
    for (size_t at = place(child);; at = (at + 1) & mask) {
        if (m_keys[at] == child)
            return m_slots[at];
        if (!m_keys[at])
            return -1;
    }
}

void FloorChildCache::SlotTable::insert(const QGraphicsItem* child, int slot)
{
    // At most three quarters used, those gone counted.
    if (4 * size_t(m_count + m_gone + 1) > 3 * m_keys.size())
        grow(2 * size_t(m_count + 1));
    const size_t mask = m_keys.size() - 1;
    size_t at = place(child);
    while (m_keys[at] && m_keys[at] != kGone)
        at = (at + 1) & mask;
    if (m_keys[at] == kGone)
        --m_gone;
    m_keys[at] = child;
    m_slots[at] = slot;
    ++m_count;
}

int FloorChildCache::SlotTable::take(const QGraphicsItem* child)
{
    if (m_keys.empty())
        return -1;
    const size_t mask = m_keys.size() - 1;
    for (size_t at = place(child);; at = (at + 1) & mask) {
        if (m_keys[at] == child) {
            m_keys[at] = kGone;
            --m_count;
            ++m_gone;
            return m_slots[at];
        }
        if (!m_keys[at])
            return -1;
    }
}

void FloorChildCache::SlotTable::clear()
{
    m_keys.clear();
    m_slots.clear();
    m_count = 0;
    m_gone = 0;
}

void FloorChildCache::SlotTable::reserve(int count)
{
    if (4 * size_t(m_count + m_gone + count) > 3 * m_keys.size())
        grow((4 * size_t(m_count + count)) / 3 + 1);
}

void FloorChildCache::SlotTable::grow(size_t capacity)
{
    size_t size = 16;
    while (size < capacity)
        size *= 2;
    std::vector<const QGraphicsItem*> keys(size, nullptr);
    std::vector<int> kept(size, -1);
    keys.swap(m_keys);
    kept.swap(m_slots);
    m_count = 0;
    m_gone = 0;
    const size_t mask = size - 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i] || keys[i] == kGone)
            continue;
        size_t at = place(keys[i]);
        while (m_keys[at])
            at = (at + 1) & mask;
        m_keys[at] = keys[i];
        m_slots[at] = kept[i];
        ++m_count;
    }
}

void FloorChildCache::clear()
{
    m_valid = false;
    m_gridValid = false;
    m_orderValid = false;
    m_items.clear();
    m_boxes.clear();
    m_kinds.clear();
    m_states.clear();
    m_keys.clear();
    m_freeSlots.clear();
    m_slotOf.clear();
    m_slotsFiled = true;
    m_unfiled = 0;
    m_pending.clear();
    m_changed.clear();
    m_allChanged = false;
    m_areas.clear();
    m_order.clear();
}

void FloorChildCache::noteAdded(QGraphicsItem* child)
{
    if (!m_valid || !child || slotOf().find(child) >= 0)
        return;
    // Past four thousand million children come, the order starts again
    // from the floor's own list.
    if (m_nextOrder == std::numeric_limits<quint32>::max()) {
        m_valid = false;
        return;
    }
    int i;
    if (!m_freeSlots.empty()) {
        i = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        i = int(m_items.size());
        m_items.push_back(nullptr);
        m_boxes.push_back(Box{0, 0, 0, 0});
        m_kinds.push_back(Visit);
        m_states.push_back(Free);
        m_keys.push_back(Key());
        if (m_gridValid)
            m_seen.push_back(0);
    }
    m_items[size_t(i)] = child;
    m_kinds[size_t(i)] = Visit;
    m_states[size_t(i)] = Pending;
    // The toolkit stacks children of one height in the order they came.
    m_keys[size_t(i)].order = m_nextOrder++;
    m_slotOf.insert(child, i);
    m_pending.push_back(i);
}

void FloorChildCache::noteRemoved(QGraphicsItem* child)
{
    if (!m_valid)
        return;
    const int i = slotOf().take(child);
    if (i < 0)
        return;
    // Only its slot is touched: the child may be half destroyed.
    if (m_states[size_t(i)] == Described) {
        if (m_gridValid)
            unlist(i);
        m_orderValid = false;
    }
    m_states[size_t(i)] = Free;
    m_items[size_t(i)] = nullptr;
    m_kinds[size_t(i)] = Visit;
    m_freeSlots.push_back(i);
}

void FloorChildCache::noteChanged(QGraphicsItem* child)
{
    if (!m_valid || m_allChanged)
        return;
    // Past a share of the floor, describing them all again costs less than
    // one by one. A child noted again at once is kept once; the others are
    // sorted out at the refresh.
    if (m_changed.size() >= std::max(kMaxChanged, size() / 4)) {
        m_allChanged = true;
        m_changed.clear();
        return;
    }
    if (m_changed.isEmpty() || m_changed.constLast() != child)
        m_changed.append(child);
}

void FloorChildCache::noteChangedArea(const QRectF& area)
{
    if (!m_valid || m_allChanged)
        return;
    if (!std::isfinite(area.width()) || !std::isfinite(area.height())) {
        m_allChanged = true;
        return;
    }
    // Changes come in runs over neighbours (a band's selection, a moved
    // group): an area the last joined one already holds adds nothing.
    if (m_lastJoined < m_areas.size() && m_areas.at(m_lastJoined).contains(area))
        return;
    if (m_areas.size() < kMaxAreas) {
        m_lastJoined = m_areas.size();
        m_areas.append(area);
        return;
    }
    // A change reports many small areas (a wall's pieces, grips and label,
    // a cursor's axes): past the limit each joins the one it widens least,
    // so the children to look at again stay those near the change.
    auto size = [](const QRectF& r) { return r.width() * r.height(); };
    int best = 0;
    qreal bestGrowth = std::numeric_limits<qreal>::infinity();
    for (int i = 0; i < m_areas.size(); ++i) {
        const qreal growth = size(m_areas.at(i) | area) - size(m_areas.at(i));
        if (growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
            if (growth <= 0)
                break;
        }
    }
    m_areas[best] |= area;
    m_lastJoined = best;
}

void FloorChildCache::refresh(QGraphicsItem* floor)
{
    if (!m_valid) {
        rebuild(floor->childItems());
        return;
    }
    if (m_allChanged) {
        m_allChanged = false;
        m_pending.clear();
        m_changed.clear();
        m_areas.clear();
        m_gridValid = false;
        m_orderValid = false;
        for (int i = 0; i < int(m_items.size()); ++i) {
            if (m_states[size_t(i)] != Free) {
                m_states[size_t(i)] = Described;
                describeEntry(i);
            }
        }
        return;
    }
    for (int i : m_pending) {
        // Gone again before it was looked at, or listed twice: its slot
        // was taken by another that came after it.
        if (m_states[size_t(i)] != Pending)
            continue;
        m_states[size_t(i)] = Described;
        describeEntry(i);
        if (m_orderValid && (m_order.empty() || less(m_order.back(), i)))
            m_order.push_back(i);
        else
            m_orderValid = false;
        if (m_gridValid)
            list(i);
    }
    m_pending.clear();
    if (!m_changed.isEmpty()) {
        std::sort(m_changed.begin(), m_changed.end(), std::less<QGraphicsItem*>());
        m_changed.erase(std::unique(m_changed.begin(), m_changed.end()), m_changed.end());
        // A child noted and gone since is no longer known, and not looked
        // at: it may be freed.
        for (QGraphicsItem* child : qAsConst(m_changed)) {
            const int i = slotOf().find(child);
            if (i >= 0)
                describe(i);
        }
        m_changed.clear();
    }
    if (!m_areas.isEmpty()) {
        std::vector<int> hit;
        boxedMeeting(m_areas, hit);
        m_areas.clear();
        for (int i : hit)
            describe(i);
    }
}

void FloorChildCache::rebuild(const QList<QGraphicsItem*>& children)
{
    clear();
    const int n = children.size();
    m_items.assign(children.cbegin(), children.cend());
    m_boxes.assign(size_t(n), Box{0, 0, 0, 0});
    m_kinds.assign(size_t(n), Visit);
    m_states.assign(size_t(n), Described);
    m_keys.assign(size_t(n), Key());
    // Filed by address when first looked up: a paint needs none of it.
    m_slotsFiled = false;
    m_unfiled = n;
    // The toolkit's own order: where heights are equal it is the order
    // the children came in, which the places keep.
    for (int i = 0; i < n; ++i) {
        m_keys[size_t(i)].order = quint32(i);
        describeEntry(i);
    }
    m_nextOrder = quint32(n);
    m_valid = true;
    // The floor's list is in stacking order already, unless a height is not
    // a number.
    m_order.resize(size_t(n));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_orderValid = std::is_sorted(m_order.begin(), m_order.end(), byKey());
}

void FloorChildCache::describe(int i)
{
    const Key oldKey = m_keys[size_t(i)];
    const unsigned char oldKind = m_kinds[size_t(i)];
    const Box oldBox = m_boxes[size_t(i)];
    describeEntry(i);
    const Key key = m_keys[size_t(i)];
    const bool reordered = oldKey < key || key < oldKey;
    if (reordered)
        m_orderValid = false;
    if (!m_gridValid)
        return;
    // Most children looked at again are as they were (a change next to
    // them, the cursor's axes across them): filed where they are already.
    const unsigned char kind = m_kinds[size_t(i)];
    const Box box = m_boxes[size_t(i)];
    if (kind == oldKind
        && (kind == Visit
                ? !reordered
                : box.x0 == oldBox.x0 && box.y0 == oldBox.y0 && box.x1 == oldBox.x1 && box.y1 == oldBox.y1))
        return;
    // Out of the grid as it was filed, into it as it is now.
    m_keys[size_t(i)] = oldKey;
    m_kinds[size_t(i)] = oldKind;
    m_boxes[size_t(i)] = oldBox;
    unlist(i);
    m_keys[size_t(i)] = key;
    m_kinds[size_t(i)] = kind;
    m_boxes[size_t(i)] = box;
    list(i);
}

void FloorChildCache::unlist(int i)
{
    if (m_kinds[size_t(i)] != Visit) {
        unfile(i, m_boxes[size_t(i)]);
        return;
    }
    // The list is sorted by the keys kept, whatever the heights are now.
    auto at = std::lower_bound(m_unboxed.begin(), m_unboxed.end(), i, byKey());
    if (at != m_unboxed.end() && *at == i)
        m_unboxed.erase(at);
    auto wall = std::lower_bound(m_unboxedWalls.begin(), m_unboxedWalls.end(), i);
    if (wall != m_unboxedWalls.end() && *wall == i)
        m_unboxedWalls.erase(wall);
}

void FloorChildCache::list(int i)
{
    if (m_kinds[size_t(i)] != Visit)
        file(i);
    else {
        m_unboxed.insert(std::lower_bound(m_unboxed.begin(), m_unboxed.end(), i, byKey()), i);
        if (isWall(i))
            m_unboxedWalls.insert(std::lower_bound(m_unboxedWalls.begin(), m_unboxedWalls.end(), i), i);
    }
}

FloorChildCache::Key FloorChildCache::keyOf(int i) const
{
    const QGraphicsItem* child = m_items[size_t(i)];
    Key key = m_keys[size_t(i)];
    key.front = !(child->flags() & QGraphicsItem::ItemStacksBehindParent);
    const qreal z = child->zValue();
    key.z = std::isnan(z) ? qreal(0) : z;
    return key;
}

bool FloorChildCache::followKey(int i)
{
    const Key key = keyOf(i);
    Key& kept = m_keys[size_t(i)];
    if (key.front == kept.front && key.z == kept.z)
        return false;
    kept = key;
    return true;
}

void FloorChildCache::followUnboxed()
{
    bool moved = false;
    for (int i : m_unboxed)
        moved = followKey(i) || moved;
    if (!moved)
        return;
    std::sort(m_unboxed.begin(), m_unboxed.end(), byKey());
    m_orderValid = false;
}

void FloorChildCache::followVisited()
{
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (m_states[size_t(i)] == Described && m_kinds[size_t(i)] == Visit && followKey(i))
            m_orderValid = false;
    }
}

int FloorChildCache::boxedExtent(Box& extent) const
{
    int boxed = 0;
    extent = Box{0, 0, 0, 0};
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (m_states[size_t(i)] != Described || m_kinds[size_t(i)] == Visit)
            continue;
        const Box& b = m_boxes[size_t(i)];
        extent = boxed++ == 0 ? b
                              : Box{std::min(extent.x0, b.x0), std::min(extent.y0, b.y0),
                                    std::max(extent.x1, b.x1), std::max(extent.y1, b.y1)};
    }
    return boxed;
}

bool FloorChildCache::takesInMost(const QRectF* areas, int count) const
{
    Box extent;
    if (boxedExtent(extent) == 0)
        return true;
    // A floor all on one line is as wide as a unit across it.
    const QRectF floor(QPointF(extent.x0, extent.y0),
                       QPointF(std::max(extent.x1, extent.x0 + 1), std::max(extent.y1, extent.y0 + 1)));
    qreal covered = 0;
    for (int a = 0; a < count; ++a) {
        if (!finite(areas[a]))
            return true;
        const QRectF part = areas[a].normalized() & floor;
        covered += part.width() * part.height();
    }
    return covered * 4 >= floor.width() * floor.height();
}

void FloorChildCache::buildGridNow()
{
    if (!m_valid)
        return;
    slotOf();
    if (!m_gridValid)
        buildGrid();
}

FloorChildCache::SlotTable& FloorChildCache::slotOf()
{
    if (!m_slotsFiled) {
        m_slotsFiled = true;
        m_slotOf.reserve(m_unfiled);
        for (int i = 0; i < int(m_items.size()); ++i) {
            if (m_states[size_t(i)] != Free)
                m_slotOf.insert(m_items[size_t(i)], i);
        }
    }
    return m_slotOf;
}

const std::vector<int>& FloorChildCache::order()
{
    if (m_orderValid)
        return m_order;
    m_order.clear();
    m_order.reserve(size_t(size()));
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (m_states[size_t(i)] == Described)
            m_order.push_back(i);
    }
    std::sort(m_order.begin(), m_order.end(), byKey());
    m_orderValid = true;
    return m_order;
}

namespace {

// Whether item and everything under it paint within their bounds in the
// item's own scale; grips becomes true when a grip is among them, whose
// size follows the zoom.
bool inProprio(const QGraphicsItem* item, bool& grips)
{
    constexpr QGraphicsItem::GraphicsItemFlags kAltrove =
        QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemStacksBehindParent
        | QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape;
    if (item->flags() & kAltrove)
        return false;
    if (item->type() == RectHandle::Type)
        grips = true;
    const QList<QGraphicsItem*> children = item->childItems();
    return std::all_of(children.cbegin(), children.cend(),
                       [&grips](const QGraphicsItem* c) { return inProprio(c, grips); });
}

} // namespace

void FloorChildCache::describeEntry(int i)
{
    QGraphicsItem* child = m_items[size_t(i)];
    m_keys[size_t(i)] = keyOf(i);
    unsigned char& kind = m_kinds[size_t(i)];
    kind = Visit;
    const int type = child->type();
    if (type != QGraphicsItem::UserType + TYPE_SEGMENTI && type != QGraphicsItem::UserType + TYPE_WALL)
        return;
    // A segment or wall that reports its moves and has nothing under it; one
    // that ignores the view's scale or clips has no box of its own to cull by.
    const QGraphicsItem::GraphicsItemFlags flags = child->flags();
    if (!(flags & QGraphicsItem::ItemSendsGeometryChanges)
        || (flags
            & (QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemHasNoContents
               | QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape
               | QGraphicsItem::ItemStacksBehindParent)))
        return;
    // Its own grips and length labels, and nothing else, may stand under it:
    // the labels where they are, the grips by their place (their size
    // follows the zoom).
    QRectF adornments;
    bool adorned = false;
    bool grips = false;
    constexpr QGraphicsItem::GraphicsItemFlags kOwnPlace = QGraphicsItem::ItemIgnoresTransformations
                                                         | QGraphicsItem::ItemStacksBehindParent
                                                         | QGraphicsItem::ItemIgnoresParentOpacity;
    // A grip or a label of owner (the child or one of its openings), in the
    // child's coordinates; false for anything else.
    auto adorn = [&](QGraphicsItem* owner, QGraphicsItem* g) {
        const int t = g->type();
        if ((t != RectHandle::Type && t != LabelGraphics::Type) || !g->childItems().isEmpty() || (g->flags() & kOwnPlace))
            return false;
        QRectF r = t == RectHandle::Type ? QRectF(g->pos(), QSizeF(0, 0)) : g->mapRectToParent(g->boundingRect());
        if (owner != child)
            r = owner->mapRectToParent(r);
        adornments = adorned ? adornments.united(r) : r;
        adorned = true;
        // A plain grip paints only while it or its element is selected, or
        // while it is under the pointer; each of these re-describes the entry
        // (an opening's through the area the scene reports changed).
        if (t == RectHandle::Type)
            grips = grips || child->isSelected() || owner->isSelected() || g->isSelected()
                    || static_cast<RectHandle*>(g)->hover();
        return true;
    };
    const QList<QGraphicsItem*> grandChildren = child->childItems();
    for (QGraphicsItem* g : grandChildren) {
        if (adorn(child, g))
            continue;
        // A wall's door or window, with its own grips and labels: what it
        // paints lies in its bounds, and a change of it is reported by area.
        if (type != QGraphicsItem::UserType + TYPE_WALL || g->type() != QGraphicsItem::UserType + TYPE_OPENING
            || (g->flags() & (kOwnPlace | QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape)))
            return;
        if (ManiglieDipinte::delTipo(g) && g->isSelected())
            grips = true;
        const QList<QGraphicsItem*> own = g->childItems();
        for (QGraphicsItem* o : own) {
            if (adorn(g, o))
                continue;
            // Its frame: every member paints within the frame's bounds, and
            // a change of it is reported by area as the opening's is.
            if (o->type() != QGraphicsItem::UserType + TYPE_INFISSO || !inProprio(o, grips))
                return;
            const QRectF r = g->mapRectToParent(o->mapRectToParent(o->boundingRect() | o->childrenBoundingRect()));
            adornments = adorned ? adornments.united(r) : r;
            adorned = true;
        }
        const QRectF r = g->mapRectToParent(g->boundingRect());
        adornments = adorned ? adornments.united(r) : r;
        adorned = true;
    }
    // A kind that draws its grips has no items of them while picked: they
    // paint at places its bounds hold, and reach past them.
    if (ManiglieDipinte::delTipo(child) && child->isSelected()) {
        grips = true;
        if (!adorned) {
            adornments = child->boundingRect();
            adorned = true;
        }
    }
    const Kind adornedKind = grips ? Adorned : Labelled;
    if (type == QGraphicsItem::UserType + TYPE_WALL) {
        // The bounds in every mode of the scene.
        const CTipiElementi* wall = CTipiElementi::di(child);
        QRectF box = wall ? wall->limitiInOgniModo() : child->boundingRect();
        if (adorned)
            box |= adornments;
        box = child->mapRectToParent(box).adjusted(-0.01, -0.01, 0.01, 0.01);
        if (!finite(box))
            return;
        m_boxes[size_t(i)] = Box{box.left(), box.top(), box.right(), box.bottom()};
        kind = adorned ? adornedKind : Wall;
        return;
    }
    auto* segment = static_cast<QGraphicsLineItem*>(child);
    // Wider than the bounds of any drawing mode: the segment's bounds now,
    // and the line with its pen and a little more, for the modes that give a
    // line without pen a minimum width.
    // (A square cap reaches at most 0.71 of the width past the line's box.)
    const QLineF line = segment->line();
    const qreal reach = std::fabs(segment->pen().widthF()) * 0.75 + 0.2;
    QRectF box = segment->boundingRect();
    box |= QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    if (adorned)
        box |= adornments;
    box = child->mapRectToParent(box);
    if (!std::isfinite(box.left()) || !std::isfinite(box.right()) || !std::isfinite(box.top())
        || !std::isfinite(box.bottom()))
        return;
    m_boxes[size_t(i)] = Box{box.left(), box.top(), box.right(), box.bottom()};
    kind = adorned ? adornedKind : Segment;
}

FloorChildCache::Span FloorChildCache::spanOf(const Box& b, const Level& level) const
{
    Span s;
    s.cx0 = cellIndex(b.x0, m_gridX, level.cell, level.nx);
    s.cx1 = cellIndex(b.x1, m_gridX, level.cell, level.nx);
    s.cy0 = cellIndex(b.y0, m_gridY, level.cell, level.ny);
    s.cy1 = cellIndex(b.y1, m_gridY, level.cell, level.ny);
    return s;
}

namespace {

qint64 cellsOf(int x0, int y0, int x1, int y1)
{
    return qint64(x1 - x0 + 1) * qint64(y1 - y0 + 1);
}

} // namespace

template <typename F>
void FloorChildCache::eachListOf(const Box& b, F visit)
{
    // The last level has few cells: every box goes there at the latest.
    for (size_t k = 0; k < m_levels.size(); ++k) {
        Level& level = m_levels[k];
        const Span s = spanOf(b, level);
        if (cellsOf(s.cx0, s.cy0, s.cx1, s.cy1) > kMaxCells && k + 1 < m_levels.size())
            continue;
        for (int cy = s.cy0; cy <= s.cy1; ++cy) {
            for (int cx = s.cx0; cx <= s.cx1; ++cx)
                visit(level.cells[size_t(cy) * size_t(level.nx) + size_t(cx)]);
        }
        return;
    }
}

void FloorChildCache::file(int i)
{
    const Box& b = m_boxes[size_t(i)];
    ++m_filed;
    if (b.x0 < m_gridX || b.y0 < m_gridY || b.x1 > m_gridX + m_nx * m_cell || b.y1 > m_gridY + m_ny * m_cell)
        ++m_filedOutside;
    eachListOf(b, [i](std::vector<int>& list) { list.push_back(i); });
}

void FloorChildCache::unfile(int i, const Box& old)
{
    --m_filed;
    eachListOf(old, [i](std::vector<int>& list) {
        auto it = std::find(list.begin(), list.end(), i);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    });
}

void FloorChildCache::buildGrid()
{
    const int entries = int(m_items.size());
    m_levels.clear();
    m_unboxed.clear();
    m_unboxedWalls.clear();
    m_seen.assign(size_t(entries), 0);
    m_query = 0;
    for (int i = 0; i < entries; ++i) {
        if (m_states[size_t(i)] == Described && m_kinds[size_t(i)] == Visit) {
            m_unboxed.push_back(i);
            if (isWall(i))
                m_unboxedWalls.push_back(i);
        }
    }
    std::sort(m_unboxed.begin(), m_unboxed.end(), byKey());
    // The cells about as many as the boxes, over the extent they cover now.
    Box extent;
    const int boxed = boxedExtent(extent);
    const qreal x0 = extent.x0, y0 = extent.y0, x1 = extent.x1, y1 = extent.y1;
    const int side = std::clamp(int(std::ceil(std::sqrt(qreal(boxed)))), 1, kMaxSide);
    m_cell = std::max(x1 - x0, y1 - y0) / side;
    if (!(m_cell > 0) || !std::isfinite(m_cell))
        m_cell = 1;
    m_gridX = x0;
    m_gridY = y0;
    m_nx = std::clamp(int(std::ceil((x1 - x0) / m_cell)), 1, kMaxSide);
    m_ny = std::clamp(int(std::ceil((y1 - y0) / m_cell)), 1, kMaxSide);
    for (Level level{m_cell, m_nx, m_ny, {}};;) {
        level.cells.assign(size_t(level.nx) * size_t(level.ny), {});
        m_levels.push_back(std::move(level));
        const Level& last = m_levels.back();
        if (cellsOf(0, 0, last.nx - 1, last.ny - 1) <= kMaxCells)
            break;
        level = Level{last.cell * kLevelRatio,
                      (last.nx + kLevelRatio - 1) / kLevelRatio,
                      (last.ny + kLevelRatio - 1) / kLevelRatio,
                      {}};
    }
    m_gridValid = true;
    m_filed = 0;
    // Each list sized once: growing a million of them entry by entry cost
    // more than the filing itself. Counted in the lists' own places.
    std::vector<std::vector<int>> counts(m_levels.size());
    for (size_t k = 0; k < m_levels.size(); ++k)
        counts[k].assign(m_levels[k].cells.size(), 0);
    auto counterOf = [&](const std::vector<int>& list) -> int& {
        for (size_t k = 0;; ++k) {
            const std::vector<std::vector<int>>& cells = m_levels[k].cells;
            if (&list >= cells.data() && &list < cells.data() + cells.size())
                return counts[k][size_t(&list - cells.data())];
        }
    };
    for (int i = 0; i < entries; ++i) {
        if (m_states[size_t(i)] == Described && m_kinds[size_t(i)] != Visit)
            eachListOf(m_boxes[size_t(i)], [&](std::vector<int>& list) { ++counterOf(list); });
    }
    for (size_t k = 0; k < m_levels.size(); ++k) {
        for (size_t c = 0; c < m_levels[k].cells.size(); ++c)
            m_levels[k].cells[c].reserve(size_t(counts[k][c]));
    }
    for (int i = 0; i < entries; ++i) {
        if (m_states[size_t(i)] == Described && m_kinds[size_t(i)] != Visit)
            file(i);
    }
    m_filedAtBuild = m_filed;
    m_filedOutside = 0;
}

void FloorChildCache::boxedMeeting(const QVector<QRectF>& areas, std::vector<int>& out)
{
    out.clear();
    if (m_gridValid && gridOutgrown())
        buildGrid();
    if (!m_gridValid) {
        for (int i = 0; i < int(m_items.size()); ++i) {
            if (m_states[size_t(i)] != Described || m_kinds[size_t(i)] == Visit)
                continue;
            for (const QRectF& area : areas) {
                if (meets(i, area)) {
                    out.push_back(i);
                    break;
                }
            }
        }
        return;
    }
    for (const QRectF& area : areas) {
        const size_t before = out.size();
        if (boxedNear(&area, &area, 1, out, false) == Listed)
            continue;
        // Everything, or a pass over all of them.
        out.resize(before);
        for (int i = 0; i < int(m_items.size()); ++i) {
            if (m_states[size_t(i)] == Described && m_kinds[size_t(i)] != Visit && meets(i, area))
                out.push_back(i);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool FloorChildCache::isWall(int i) const
{
    return m_items[size_t(i)]->type() == QGraphicsItem::UserType + TYPE_WALL;
}

void FloorChildCache::nearWalls(const QRectF& area, std::vector<int>& out)
{
    out.clear();
    if (!finite(area)) {
        near(area, out);
        return;
    }
    if (!m_gridValid || gridOutgrown())
        buildGrid();
    // Walls are sorted by their own order: the others' heights need no
    // following here, which on a floor of many unboxed children is a pass
    // over all of them.
    if (boxedNear(&area, &area, 1, out, false) != Listed) {
        near(area, out);
        return;
    }
    out.insert(out.end(), m_unboxedWalls.begin(), m_unboxedWalls.end());
}

void FloorChildCache::near(const QRectF& area, std::vector<int>& out, const QMarginsF& reach, bool painting)
{
    near(&area, 1, out, reach, painting);
}

FloorChildCache::Found FloorChildCache::boxedNear(const QRectF* areas, const QRectF* wider, int count,
                                                  std::vector<int>& out, bool painting)
{
    for (int a = 0; a < count; ++a) {
        if (!finite(wider[a]))
            return Everything;
    }
    if (++m_query == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_query = 1;
    }
    auto meetsArea = [&](int i, int a) { return meets(i, reachedFor(i, painting) ? wider[a] : areas[a]); };
    // A child is marked once taken: one that a cell of an area lists but
    // that misses it may still meet another.
    auto take = [&](int i, int a) {
        unsigned& seen = m_seen[size_t(i)];
        if (seen == m_query || !meetsArea(i, a))
            return;
        seen = m_query;
        out.push_back(i);
    };
    auto boxOf = [](const QRectF& r) { return Box{r.left(), r.top(), r.right(), r.bottom()}; };
    // Areas over more cells than there are children: one pass over them.
    std::vector<Span> spans(size_t(std::max(count, 0)));
    qint64 cells = 0;
    for (int a = 0; a < count; ++a) {
        const Span& s = spans[size_t(a)] = spanOf(boxOf(wider[a]), m_levels.front());
        cells += qint64(s.cx1 - s.cx0 + 1) * qint64(s.cy1 - s.cy0 + 1);
    }
    // Or a quarter of the grid: listing that many costs more than a pass,
    // which needs no sorting after it.
    if (cells > qint64(size()) || cells * 4 > qint64(m_nx) * qint64(m_ny))
        return Pass;
    for (int a = 0; a < count; ++a) {
        for (size_t k = 0; k < m_levels.size(); ++k) {
            const Level& level = m_levels[k];
            const Span s = k == 0 ? spans[size_t(a)] : spanOf(boxOf(wider[a]), level);
            for (int cy = s.cy0; cy <= s.cy1; ++cy) {
                for (int cx = s.cx0; cx <= s.cx1; ++cx) {
                    for (int i : level.cells[size_t(cy) * size_t(level.nx) + size_t(cx)])
                        take(i, a);
                }
            }
        }
    }
    return Listed;
}

void FloorChildCache::nearFrom(int pivot, const QRectF* areas, int count, std::vector<int>& out,
                               const QMarginsF& reach, bool painting)
{
    out.clear();
    if (m_gridValid && !gridOutgrown())
        followUnboxed();
    auto from = m_order.cend();
    if (m_gridValid && m_orderValid && pivot >= 0 && pivot < int(m_items.size()) && m_states[size_t(pivot)] == Described)
        from = std::lower_bound(m_order.cbegin(), m_order.cend(), pivot, byKey());
    // Many over pivot (one low in the floor): as near() finds them.
    if (from == m_order.cend() || *from != pivot || m_order.cend() - from > kMaxOver) {
        near(areas, count, out, reach, painting);
        out.erase(std::remove_if(out.begin(), out.end(), [&](int i) { return less(i, pivot); }), out.end());
        return;
    }
    const QMarginsF widen = widening(reach);
    std::vector<QRectF> wider(size_t(std::max(count, 0)));
    bool bounded = true;
    for (int a = 0; a < count; ++a) {
        wider[size_t(a)] = areas[a].marginsAdded(widen);
        bounded = bounded && finite(wider[size_t(a)]);
    }
    for (auto it = from; it != m_order.cend(); ++it) {
        const int i = *it;
        if (!bounded || m_kinds[size_t(i)] == Visit) {
            out.push_back(i);
            continue;
        }
        const bool reached = reachedFor(i, painting);
        for (int a = 0; a < count; ++a) {
            if (meets(i, reached ? wider[size_t(a)] : areas[a])) {
                out.push_back(i);
                break;
            }
        }
    }
}

void FloorChildCache::near(const QRectF* areas, int count, std::vector<int>& out, const QMarginsF& reach,
                           bool painting)
{
    out.clear();
    const QMarginsF widen = widening(reach);
    std::vector<QRectF> wider(size_t(std::max(count, 0)));
    for (int a = 0; a < count; ++a)
        wider[size_t(a)] = areas[a].marginsAdded(widen);
    // Most of the floor asked for (the first paint of a drawing just
    // opened, all of it in view) and no grid yet: a pass answers at once,
    // where building the grid would cost several times as much.
    const bool withoutGrid = !m_gridValid && takesInMost(wider.data(), count);
    if (!withoutGrid && (!m_gridValid || gridOutgrown()))
        buildGrid();
    if (withoutGrid)
        followVisited();
    else
        followUnboxed();
    const bool bounded = std::all_of(wider.cbegin(), wider.cend(), [](const QRectF& r) { return finite(r); });
    const Found found = !withoutGrid ? boxedNear(areas, wider.data(), count, out, painting)
                        : bounded    ? Pass
                                     : Everything;
    if (found == Everything) {
        out = order();
        return;
    }
    if (found == Pass) {
        // One pass over the children, each against the areas themselves:
        // the box around areas far apart (a cursor's axes across the view,
        // the ends of a wall) takes in most of the floor. By their sides:
        // an area of no size still meets what lies on it.
        out.clear();
        QRectF all;
        for (int a = 0; a < count; ++a) {
            const QRectF& r = areas[a];
            all = a == 0
                      ? r
                      : QRectF(QPointF(std::min(all.left(), r.left()), std::min(all.top(), r.top())),
                               QPointF(std::max(all.right(), r.right()), std::max(all.bottom(), r.bottom())));
        }
        const QRectF allWider = all.marginsAdded(widen);
        for (int i : order()) {
            if (m_kinds[size_t(i)] == Visit) {
                out.push_back(i);
                continue;
            }
            const bool reached = reachedFor(i, painting);
            if (!meets(i, reached ? allWider : all))
                continue;
            for (int a = 0; a < count; ++a) {
                if (meets(i, reached ? wider[size_t(a)] : areas[a])) {
                    out.push_back(i);
                    break;
                }
            }
        }
        return;
    }
    const ByKey by = byKey();
    std::sort(out.begin(), out.end(), by);
    const auto boxed = out.size();
    out.insert(out.end(), m_unboxed.begin(), m_unboxed.end());
    std::inplace_merge(out.begin(), out.begin() + std::ptrdiff_t(boxed), out.end(), by);
}
