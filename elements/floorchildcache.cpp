#include "elements/floorchildcache.h"

#include <QGraphicsItem>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"

namespace {

// Past these, refreshing entry by entry costs more than starting again.
constexpr int kMaxChanged = 64;
// Changed children up to these many are looked for one by one.
constexpr int kCercaUnoAUno = 8;
constexpr int kMaxAreas = 64;
// Cells a box may cover before it goes to the list of wide ones.
constexpr int kMaxCells = 64;
constexpr int kCoarse = 16;
constexpr int kMaxSide = 2048;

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

} // namespace

void FloorChildCache::clear()
{
    m_valid = false;
    m_gridValid = false;
    m_children.clear();
    m_boxes.clear();
    m_kinds.clear();
    m_changed.clear();
    m_areas.clear();
}

void FloorChildCache::noteChanged(QGraphicsItem* child)
{
    if (!m_valid)
        return;
    // Past a share of the floor, starting again costs less than describing
    // them one by one. A child noted again at once is kept once; the others
    // are sorted out at the refresh.
    if (m_changed.size() >= std::max(kMaxChanged, size() / 4)) {
        m_valid = false;
        return;
    }
    if (m_changed.isEmpty() || m_changed.constLast() != child)
        m_changed.append(child);
}

void FloorChildCache::noteChangedArea(const QRectF& area)
{
    if (!m_valid)
        return;
    if (!std::isfinite(area.width()) || !std::isfinite(area.height())) {
        m_valid = false;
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
    const QList<QGraphicsItem*> children = floor->childItems();
    // The same list, not an equal one: a child deleted and another made at
    // its address would compare equal.
    if (!m_valid || children.size() != m_children.size()
        || (!children.isEmpty() && children.constBegin() != m_children.constBegin())) {
        if (!m_valid || !(appended(children) || removed(children) || edited(children))) {
            rebuild(children);
            return;
        }
    }
    if (!m_changed.isEmpty()) {
        std::sort(m_changed.begin(), m_changed.end(), std::less<QGraphicsItem*>());
        m_changed.erase(std::unique(m_changed.begin(), m_changed.end()), m_changed.end());
        // Many are found through a table: a search each would walk the
        // floor once for every one of them.
        QHash<QGraphicsItem*, int> at;
        if (m_changed.size() > kCercaUnoAUno) {
            at.reserve(m_children.size());
            for (int i = 0; i < m_children.size(); ++i)
                at.insert(m_children.at(i), i);
        }
        for (QGraphicsItem* child : qAsConst(m_changed)) {
            const int i = at.isEmpty() ? m_children.indexOf(child) : at.value(child, -1);
            if (i < 0) {
                rebuild(children);
                return;
            }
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

bool FloorChildCache::appended(const QList<QGraphicsItem*>& children)
{
    // An element drawn goes to the end of the floor's order: the entries
    // before it keep their places, and only the new ones are described.
    const int old = m_children.size();
    if (children.size() <= old || !std::equal(m_children.cbegin(), m_children.cend(), children.cbegin()))
        return false;
    m_children = children;
    const int n = children.size();
    m_boxes.resize(size_t(n), Box{0, 0, 0, 0});
    m_kinds.resize(size_t(n), Visit);
    if (m_gridValid)
        m_seen.resize(size_t(n), 0);
    for (int i = old; i < n; ++i) {
        describeEntry(i);
        if (!m_gridValid)
            continue;
        if (m_kinds[size_t(i)] != Visit)
            file(i);
        else
            m_unboxed.push_back(i);
    }
    return true;
}

bool FloorChildCache::removed(const QList<QGraphicsItem*>& children)
{
    // Elements freed with the history that held them leave the floor's
    // order otherwise unchanged: the others keep their descriptions and
    // only move up.
    const int old = m_children.size();
    const int n = children.size();
    if (n >= old)
        return false;
    std::vector<int> to(size_t(old), -1);
    std::vector<QGraphicsItem*> gone;
    int j = 0;
    for (int k = 0; k < n; ++k) {
        QGraphicsItem* child = children.at(k);
        while (j < old && m_children.at(j) != child)
            gone.push_back(m_children.at(j++));
        if (j == old)
            return false;
        to[size_t(j++)] = k;
    }
    while (j < old)
        gone.push_back(m_children.at(j++));

    for (int i = 0; i < old; ++i) {
        const int k = to[size_t(i)];
        if (k < 0 || k == i)
            continue;
        m_boxes[size_t(k)] = m_boxes[size_t(i)];
        m_kinds[size_t(k)] = m_kinds[size_t(i)];
        if (m_gridValid)
            m_seen[size_t(k)] = m_seen[size_t(i)];
    }
    m_boxes.resize(size_t(n));
    m_kinds.resize(size_t(n));
    if (m_gridValid) {
        m_seen.resize(size_t(n));
        renumberGrid([&to](int i) { return to[size_t(i)]; });
    }
    m_children = children;
    forgetChanged(gone);
    return true;
}

template <typename P>
void FloorChildCache::renumberGrid(P place)
{
    // Entries gone (a place below 0) leave the lists; the unboxed stay in
    // order.
    auto renumber = [&place](std::vector<int>& list) {
        size_t kept = 0;
        for (int i : list) {
            const int k = place(i);
            if (k >= 0)
                list[kept++] = k;
        }
        list.resize(kept);
    };
    for (std::vector<int>& cell : m_cells)
        renumber(cell);
    for (std::vector<int>& cell : m_coarse)
        renumber(cell);
    renumber(m_wide);
    renumber(m_unboxed);
    if (!std::is_sorted(m_unboxed.begin(), m_unboxed.end()))
        std::sort(m_unboxed.begin(), m_unboxed.end());
}

void FloorChildCache::forgetChanged(std::vector<QGraphicsItem*>& gone)
{
    // What was noted of the children gone no longer matters; they are only
    // compared, never reached: they may be freed already.
    std::sort(gone.begin(), gone.end(), std::less<QGraphicsItem*>());
    m_changed.erase(std::remove_if(m_changed.begin(), m_changed.end(),
                                   [&gone](QGraphicsItem* c) {
                                       return std::binary_search(gone.begin(), gone.end(), c, std::less<QGraphicsItem*>());
                                   }),
                    m_changed.end());
}

bool FloorChildCache::edited(const QList<QGraphicsItem*>& children)
{
    // An edit takes a few children out, puts a few in (a wall replaced by
    // its copy) and brings a few forward or back (a selection raised): the
    // others keep their descriptions and only change places. Between the
    // first and the last child out of place the walk pairs those that kept
    // their relative order at once and holds the others until their other
    // place comes; those still held at the end left or came.
    const int oldSize = m_children.size();
    const int n = children.size();
    int lo = 0;
    while (lo < oldSize && lo < n && children.at(lo) == m_children.at(lo))
        ++lo;
    int hiOld = oldSize, hiNew = n;
    while (hiOld > lo && hiNew > lo && children.at(hiNew - 1) == m_children.at(hiOld - 1))
        --hiOld, --hiNew;
    struct Held
    {
        QGraphicsItem* item;
        int at;
    };
    std::vector<Held> heldOld, heldNew;
    auto takeHeld = [](std::vector<Held>& held, QGraphicsItem* item) {
        for (size_t h = 0; h < held.size(); ++h) {
            if (held[h].item == item) {
                const int at = held[h].at;
                held[h] = held.back();
                held.pop_back();
                return at;
            }
        }
        return -1;
    };
    // to[i - lo]: the new place of the entry at old place i in the window.
    std::vector<int> to(size_t(hiOld - lo), -1);
    std::vector<int> redo;
    int j = lo, k = lo;
    while (j < hiOld || k < hiNew) {
        if (j < hiOld && k < hiNew && m_children.at(j) == children.at(k)) {
            to[size_t(j++ - lo)] = k++;
            continue;
        }
        bool paired = false;
        if (j < hiOld) {
            const int at = takeHeld(heldNew, m_children.at(j));
            if (at >= 0) {
                to[size_t(j++ - lo)] = at;
                redo.push_back(at);
                paired = true;
            }
        }
        if (k < hiNew) {
            const int at = takeHeld(heldOld, children.at(k));
            if (at >= 0) {
                to[size_t(at - lo)] = k;
                redo.push_back(k++);
                paired = true;
            }
        }
        if (paired)
            continue;
        if (int(heldOld.size() + heldNew.size()) >= kMaxChanged)
            return false;
        if (j < hiOld) {
            heldOld.push_back(Held{m_children.at(j), j});
            ++j;
        }
        if (k < hiNew) {
            heldNew.push_back(Held{children.at(k), k});
            ++k;
        }
    }

    const int shift = n - oldSize;
    auto place = [&](int i) { return i < lo ? i : i < hiOld ? to[size_t(i - lo)] : i + shift; };
    std::vector<Box> boxes(size_t(n), Box{0, 0, 0, 0});
    std::vector<unsigned char> kinds(size_t(n), Visit);
    std::vector<unsigned> seen(m_gridValid ? size_t(n) : 0, 0);
    for (int i = lo; i < oldSize; ++i) {
        const int at = place(i);
        if (at < 0)
            continue;
        boxes[size_t(at)] = m_boxes[size_t(i)];
        kinds[size_t(at)] = m_kinds[size_t(i)];
        if (m_gridValid)
            seen[size_t(at)] = m_seen[size_t(i)];
    }
    std::copy(m_boxes.begin(), m_boxes.begin() + lo, boxes.begin());
    std::copy(m_kinds.begin(), m_kinds.begin() + lo, kinds.begin());
    if (m_gridValid)
        std::copy(m_seen.begin(), m_seen.begin() + lo, seen.begin());
    m_boxes.swap(boxes);
    m_kinds.swap(kinds);
    if (m_gridValid) {
        m_seen.swap(seen);
        renumberGrid(place);
    }
    m_children = children;
    std::vector<QGraphicsItem*> gone;
    for (const Held& h : heldOld)
        gone.push_back(h.item);
    forgetChanged(gone);
    // Those that came are new to the grid; one that moved may be another
    // child made where a freed one was, so it is described again.
    for (const Held& h : heldNew) {
        describeEntry(h.at);
        if (!m_gridValid)
            continue;
        if (m_kinds[size_t(h.at)] != Visit)
            file(h.at);
        else
            m_unboxed.insert(std::lower_bound(m_unboxed.begin(), m_unboxed.end(), h.at), h.at);
    }
    for (int i : redo)
        describe(i);
    return true;
}

void FloorChildCache::rebuild(const QList<QGraphicsItem*>& children)
{
    m_children = children;
    const int n = children.size();
    m_boxes.assign(size_t(n), Box{0, 0, 0, 0});
    m_kinds.assign(size_t(n), Visit);
    for (int i = 0; i < n; ++i)
        describe(i);
    m_changed.clear();
    m_areas.clear();
    m_valid = true;
    m_gridValid = false;
}

void FloorChildCache::describe(int i)
{
    if (!m_gridValid) {
        describeEntry(i);
        return;
    }
    const bool wasBoxed = m_kinds[size_t(i)] != Visit;
    const Box old = m_boxes[size_t(i)];
    describeEntry(i);
    if (wasBoxed) {
        unfile(i, old);
    } else {
        auto at = std::lower_bound(m_unboxed.begin(), m_unboxed.end(), i);
        if (at != m_unboxed.end() && *at == i)
            m_unboxed.erase(at);
    }
    if (m_kinds[size_t(i)] != Visit)
        file(i);
    else
        m_unboxed.insert(std::lower_bound(m_unboxed.begin(), m_unboxed.end(), i), i);
}

void FloorChildCache::describeEntry(int i)
{
    QGraphicsItem* child = m_children.at(i);
    unsigned char& kind = m_kinds[size_t(i)];
    kind = Visit;
    const int type = child->type();
    if (type != QGraphicsItem::UserType + TYPE_SEGMENTI && type != QGraphicsItem::UserType + TYPE_WALL)
        return;
    // A segment or wall that reports its moves and has nothing under it; one
    // that ignores the view's scale or clips has no box of its own to cull by.
    const QGraphicsItem::GraphicsItemFlags flags = child->flags();
    // A wall tells its moves by its place in the scene.
    const auto tells =
        type == QGraphicsItem::UserType + TYPE_WALL
            ? QGraphicsItem::ItemSendsGeometryChanges | QGraphicsItem::ItemSendsScenePositionChanges
            : QGraphicsItem::ItemSendsGeometryChanges;
    if (!(flags & tells)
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
    const QList<QGraphicsItem*> grandChildren = child->childItems();
    for (QGraphicsItem* g : grandChildren) {
        const int t = g->type();
        if ((t != RectHandle::Type && t != LabelGraphics::Type) || !g->childItems().isEmpty()
            || (g->flags()
                & (QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemStacksBehindParent
                   | QGraphicsItem::ItemIgnoresParentOpacity)))
            return;
        const QRectF r =
            t == RectHandle::Type ? QRectF(g->pos(), QSizeF(0, 0)) : g->mapRectToParent(g->boundingRect());
        adornments = adorned ? adornments.united(r) : r;
        adorned = true;
    }
    if (type == QGraphicsItem::UserType + TYPE_WALL) {
        auto* wall = static_cast<CTipoMurRec*>(child);
        // The bounds in every mode of the scene: the outline alone while a
        // rectangle is traced or an object made, the full bounds otherwise;
        // and the axis, which fusion looks along.
        const QLineF axis = wall->line();
        QRectF box = wall->boundingRect() | wall->getDrawPolygon().boundingRect()
                     | QRectF(axis.p1(), axis.p2()).normalized();
        if (adorned)
            box |= adornments;
        box = child->mapRectToParent(box).adjusted(-0.01, -0.01, 0.01, 0.01);
        if (!finite(box))
            return;
        m_boxes[size_t(i)] = Box{box.left(), box.top(), box.right(), box.bottom()};
        kind = adorned ? Adorned : Wall;
        return;
    }
    auto* segment = static_cast<CTipoSegRec*>(child);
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
    kind = adorned ? Adorned : Segment;
}

FloorChildCache::Span FloorChildCache::spanOf(const Box& b) const
{
    Span s;
    s.cx0 = cellIndex(b.x0, m_gridX, m_cell, m_nx);
    s.cx1 = cellIndex(b.x1, m_gridX, m_cell, m_nx);
    s.cy0 = cellIndex(b.y0, m_gridY, m_cell, m_ny);
    s.cy1 = cellIndex(b.y1, m_gridY, m_cell, m_ny);
    return s;
}

FloorChildCache::Span FloorChildCache::coarseSpanOf(const Box& b) const
{
    const qreal cell = m_cell * kCoarse;
    Span s;
    s.cx0 = cellIndex(b.x0, m_gridX, cell, m_cnx);
    s.cx1 = cellIndex(b.x1, m_gridX, cell, m_cnx);
    s.cy0 = cellIndex(b.y0, m_gridY, cell, m_cny);
    s.cy1 = cellIndex(b.y1, m_gridY, cell, m_cny);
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
    const Span s = spanOf(b);
    if (cellsOf(s.cx0, s.cy0, s.cx1, s.cy1) <= kMaxCells) {
        for (int cy = s.cy0; cy <= s.cy1; ++cy) {
            for (int cx = s.cx0; cx <= s.cx1; ++cx)
                visit(m_cells[size_t(cy) * size_t(m_nx) + size_t(cx)]);
        }
        return;
    }
    const Span c = coarseSpanOf(b);
    if (cellsOf(c.cx0, c.cy0, c.cx1, c.cy1) <= kMaxCells) {
        for (int cy = c.cy0; cy <= c.cy1; ++cy) {
            for (int cx = c.cx0; cx <= c.cx1; ++cx)
                visit(m_coarse[size_t(cy) * size_t(m_cnx) + size_t(cx)]);
        }
        return;
    }
    visit(m_wide);
}

void FloorChildCache::file(int i)
{
    eachListOf(m_boxes[size_t(i)], [i](std::vector<int>& list) { list.push_back(i); });
}

void FloorChildCache::unfile(int i, const Box& old)
{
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
    const int n = size();
    m_cells.clear();
    m_coarse.clear();
    m_wide.clear();
    m_unboxed.clear();
    m_seen.assign(size_t(n), 0);
    m_query = 0;
    // The cells about as many as the boxes, over the extent they cover now.
    int boxed = 0;
    qreal x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < n; ++i) {
        if (m_kinds[size_t(i)] == Visit) {
            m_unboxed.push_back(i);
            continue;
        }
        const Box& b = m_boxes[size_t(i)];
        if (boxed++ == 0) {
            x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1;
        } else {
            x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0);
            x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
        }
    }
    const int side = std::clamp(int(std::ceil(std::sqrt(qreal(boxed)))), 1, kMaxSide);
    m_cell = std::max(x1 - x0, y1 - y0) / side;
    if (!(m_cell > 0) || !std::isfinite(m_cell))
        m_cell = 1;
    m_gridX = x0;
    m_gridY = y0;
    m_nx = std::clamp(int(std::ceil((x1 - x0) / m_cell)), 1, kMaxSide);
    m_ny = std::clamp(int(std::ceil((y1 - y0) / m_cell)), 1, kMaxSide);
    m_cells.assign(size_t(m_nx) * size_t(m_ny), {});
    m_cnx = (m_nx + kCoarse - 1) / kCoarse;
    m_cny = (m_ny + kCoarse - 1) / kCoarse;
    m_coarse.assign(size_t(m_cnx) * size_t(m_cny), {});
    m_gridValid = true;
    for (int i = 0; i < n; ++i) {
        if (m_kinds[size_t(i)] != Visit)
            file(i);
    }
}

void FloorChildCache::boxedMeeting(const QVector<QRectF>& areas, std::vector<int>& out)
{
    out.clear();
    const int n = size();
    if (!m_gridValid) {
        for (int i = 0; i < n; ++i) {
            if (m_kinds[size_t(i)] == Visit)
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
    std::vector<int> found;
    for (const QRectF& area : areas) {
        near(area, found);
        for (int i : found) {
            if (m_kinds[size_t(i)] != Visit)
                out.push_back(i);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void FloorChildCache::near(const QRectF& area, std::vector<int>& out, const QMarginsF& reach)
{
    near(&area, 1, out, reach);
}

void FloorChildCache::near(const QRectF* areas, int count, std::vector<int>& out, const QMarginsF& reach)
{
    out.clear();
    const int n = size();
    // A side of reach below 0 or not a number widens nothing.
    auto side = [](qreal r) { return r >= 0 ? r : qreal(0); };
    const QMarginsF by(side(reach.left()), side(reach.top()), side(reach.right()), side(reach.bottom()));
    std::vector<QRectF> wider(size_t(std::max(count, 0)));
    for (int a = 0; a < count; ++a) {
        wider[size_t(a)] = areas[a].marginsAdded(by);
        if (!finite(wider[size_t(a)])) {
            for (int i = 0; i < n; ++i)
                out.push_back(i);
            return;
        }
    }
    if (!m_gridValid)
        buildGrid();
    if (++m_query == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_query = 1;
    }
    auto meetsArea = [&](int i, int a) {
        const unsigned char k = m_kinds[size_t(i)];
        return k == Visit || meets(i, k == Adorned ? wider[size_t(a)] : areas[a]);
    };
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
    // Areas over more cells than there are children: one pass over them,
    // by the box around the areas.
    // (By their sides: the toolkit's union drops areas of no size.)
    std::vector<Span> spans(wider.size());
    qint64 cells = 0;
    QRectF all;
    for (int a = 0; a < count; ++a) {
        const Span& s = spans[size_t(a)] = spanOf(boxOf(wider[size_t(a)]));
        cells += qint64(s.cx1 - s.cx0 + 1) * qint64(s.cy1 - s.cy0 + 1);
        const QRectF& r = areas[a];
        all = a == 0 ? r
                     : QRectF(QPointF(std::min(all.left(), r.left()), std::min(all.top(), r.top())),
                              QPointF(std::max(all.right(), r.right()), std::max(all.bottom(), r.bottom())));
    }
    if (cells > qint64(n)) {
        const QRectF allWider = all.marginsAdded(by);
        for (int i = 0; i < n; ++i) {
            const unsigned char k = m_kinds[size_t(i)];
            if (k == Visit || meets(i, k == Adorned ? allWider : all))
                out.push_back(i);
        }
        return;
    }
    for (int a = 0; a < count; ++a) {
        const Span& s = spans[size_t(a)];
        for (int cy = s.cy0; cy <= s.cy1; ++cy) {
            for (int cx = s.cx0; cx <= s.cx1; ++cx) {
                for (int i : m_cells[size_t(cy) * size_t(m_nx) + size_t(cx)])
                    take(i, a);
            }
        }
        const Span c = coarseSpanOf(boxOf(wider[size_t(a)]));
        for (int cy = c.cy0; cy <= c.cy1; ++cy) {
            for (int cx = c.cx0; cx <= c.cx1; ++cx) {
                for (int i : m_coarse[size_t(cy) * size_t(m_cnx) + size_t(cx)])
                    take(i, a);
            }
        }
    }
    for (int i : m_wide) {
        for (int a = 0; a < count; ++a)
            take(i, a);
    }
    std::sort(out.begin(), out.end());
    const auto boxed = out.size();
    out.insert(out.end(), m_unboxed.begin(), m_unboxed.end());
    std::inplace_merge(out.begin(), out.begin() + std::ptrdiff_t(boxed), out.end());
}
