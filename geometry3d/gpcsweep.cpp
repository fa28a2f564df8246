/*
 * Prepares the tables for the polygon sweep and maintains its list of active edges. buildTables
 * drops contours that cannot matter, cuts the rest into bounds, which are chains of edges climbing
 * from a local minimum, and sorts those bounds and the distinct vertex heights. insertActive and
 * swapInActive then keep the doubly linked active list in order from left to right. Bounds and
 * edges refer to each other by pointers into t.edges, so those vectors must not be resized once
 * they are filled.
 */
#include "geometry3d/gpcsweep.h"

#include <algorithm>
#include <cfloat>

namespace gpcsweep {

namespace {

struct Box
{
    // Starting inside out means the first point sets all four sides. A contour without points
    // keeps this box and so overlaps no ordinary one.
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
};

std::vector<Box> contourBoxes(const gpc_polygon* p)
{
    std::vector<Box> boxes(std::size_t(std::max(0, p->contour_count)));
    for (qint32 c = 0; c < p->contour_count; ++c) {
        Box& b = boxes[std::size_t(c)];
        const gpc_contour& contour = p->contours[c];
        for (qint32 v = 0; v < contour.vertex_count; ++v) {
            const gpc_point& pt = contour.vertices[v];
            b.xmin = std::min(b.xmin, pt.x);
            b.xmax = std::max(b.xmax, pt.x);
            b.ymin = std::min(b.ymin, pt.y);
            b.ymax = std::max(b.ymax, pt.y);
        }
    }
    return boxes;
}

bool overlap(const Box& a, const Box& b)
{
    // Boxes that only touch still overlap: x ranges 0 to 1 and 1 to 2 pass the test.
    return !(a.xmax < b.xmin || a.xmin > b.xmax) && !(a.ymax < b.ymin || a.ymin > b.ymax);
}

// Contours whose box meets none of the other polygon's are left out of the
// sweep: the clip's for a difference or an intersection, the subject's too
// for an intersection.
void setAside(gpc_operation op, const gpc_polygon* subject, const gpc_polygon* clip,
              std::vector<char>& subjectAside, std::vector<char>& clipAside)
{
    const std::vector<Box> s = contourBoxes(subject);
    const std::vector<Box> c = contourBoxes(clip);
    for (std::size_t j = 0; j < c.size(); ++j) {
        bool any = false;
        for (std::size_t i = 0; i < s.size() && !any; ++i)
            any = overlap(s[i], c[j]);
        clipAside[j] = !any;
    }
    // In a difference, a subject contour that meets nothing is part of the result and has to stay.
    if (op != gpc_intersection)
        return;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool any = false;
        for (std::size_t j = 0; j < c.size() && !any; ++j)
            any = overlap(s[i], c[j]);
        subjectAside[i] = !any;
    }
}

// A vertex inside a horizontal run never becomes an edge end.
bool kept(const gpc_contour& c, qint32 i)
{
    // Of (0,0), (5,0), (10,0), (10,5) only (5,0) is dropped, as both its neighbours share its y.
    // In a contour that is flat throughout nothing is kept.
    const qint32 n = c.vertex_count;
    const double y = c.vertices[i].y;
    return c.vertices[(i + n - 1) % n].y != y || c.vertices[(i + 1) % n].y != y;
}

void addBounds(gpc_operation op, const gpc_polygon* p, int type, const std::vector<char>& aside, Tables& t)
{
    // Edges are counted first so that the table gets its full size at once; growing it later would
    // break the succ, pred and bound pointers.
    std::size_t total = 0;
    for (qint32 c = 0; c < p->contour_count; ++c) {
        const gpc_contour& contour = p->contours[c];
        if (aside[std::size_t(c)] || contour.vertex_count <= 0 || !contour.vertices)
            continue;
        for (qint32 i = 0; i < contour.vertex_count; ++i)
            total += kept(contour, i);
    }
    std::vector<Edge>& table = t.edges[type];
    table.assign(total, Edge());
    std::size_t used = 0;
    std::vector<gpc_point> ring;
    for (qint32 c = 0; c < p->contour_count; ++c) {
        const gpc_contour& contour = p->contours[c];
        if (aside[std::size_t(c)] || contour.vertex_count <= 0 || !contour.vertices)
            continue;
        ring.clear();
        for (qint32 i = 0; i < contour.vertex_count; ++i) {
            if (kept(contour, i)) {
                ring.push_back(contour.vertices[i]);
                t.beams.push_back(contour.vertices[i].y);
            }
        }
        const std::size_t n = ring.size();
        if (n == 0)
            continue;
        auto after = [n](std::size_t i) { return (i + 1) % n; };
        auto before = [n](std::size_t i) { return (i + n - 1) % n; };
        // Forward bounds climb with the vertex order, reverse ones against it.
        for (int pass = 0; pass < 2; ++pass) {
            auto step = [&](std::size_t i) { return pass == 0 ? after(i) : before(i); };
            auto back = [&](std::size_t i) { return pass == 0 ? before(i) : after(i); };
            // With a flat bottom, each end starts one bound. For heights 0, 0, 5, 5 the forward
            // pass starts at the second vertex and the reverse pass at the first.
            for (std::size_t min = 0; min < n; ++min) {
                const double y = ring[min].y;
                // A minimum: the next vertex along the pass is higher, the
                // one behind not lower.
                if (!(ring[back(min)].y >= y && ring[step(min)].y > y))
                    continue;
                // For heights 0, 3, 5, 2 the forward bound from 0 has the edges 0 to 3 and 3 to 5,
                // and the reverse one 0 to 2 and 2 to 5.
                std::size_t edges = 1;
                for (std::size_t v = step(min); ring[step(v)].y > ring[v].y; v = step(v))
                    ++edges;
                // Keeps the writes below inside the table.
                if (used + edges > total)
                    continue;
                Edge* e = &table[used];
                used += edges;
                std::size_t v = min;
                for (std::size_t i = 0; i < edges; ++i) {
                    Edge& edge = e[i];
                    edge.botX = edge.xb = ring[v].x;
                    edge.botY = ring[v].y;
                    v = step(v);
                    edge.topX = ring[v].x;
                    edge.topY = ring[v].y;
                    // The divisor is not zero, because a bound holds only edges that climb.
                    edge.dx = (edge.topX - edge.botX) / (edge.topY - edge.botY);
                    edge.type = type;
                    edge.succ = i + 1 < edges ? &e[i + 1] : nullptr;
                    edge.pred = i > 0 ? &e[i - 1] : nullptr;
                    // Subtracting the clip is the same as intersecting with its outside, so its
                    // left and right sides trade places.
                    edge.side[kClip] = op == gpc_difference ? kRight : kLeft;
                    edge.side[kSubject] = kLeft;
                }
                t.bounds.push_back(Bound{e->botY, e->botX, e->dx, e});
            }
        }
    }
}

} // namespace

bool buildTables(gpc_operation op, const gpc_polygon* subject, const gpc_polygon* clip, Tables& t)
{
    const qint32 ns = std::max(0, subject->contour_count);
    const qint32 nc = std::max(0, clip->contour_count);
    // These cases have an empty result whatever the other polygon holds. A union with one empty
    // side goes on.
    if ((ns == 0 && nc == 0) || (ns == 0 && (op == gpc_difference || op == gpc_intersection))
        || (nc == 0 && op == gpc_intersection))
        return false;
    std::vector<char> subjectAside(std::size_t(ns), 0);
    std::vector<char> clipAside(std::size_t(nc), 0);
    if ((op == gpc_difference || op == gpc_intersection) && ns > 0 && nc > 0)
        setAside(op, subject, clip, subjectAside, clipAside);
    addBounds(op, subject, kSubject, subjectAside, t);
    addBounds(op, clip, kClip, clipAside, t);
    if (t.bounds.empty())
        return false;
    // Each local minimum's bounds by x, then dx, in the order they were met.
    std::stable_sort(t.bounds.begin(), t.bounds.end(), [](const Bound& a, const Bound& b) {
        if (a.y != b.y)
            return lessNaNLast(a.y, b.y);
        if (a.x != b.x)
            return lessNaNLast(a.x, b.x);
        // Bounds from one pointed minimum share x and y, so dx puts the left one first: from
        // (5,0), the edge to (0,10) has dx -0.5 and comes before the one to (10,10) with 0.5.
        return lessNaNLast(a.dx, b.dx);
    });
    // NaN has no place in the order that sort relies on, so it is removed first.
    t.beams.erase(std::remove_if(t.beams.begin(), t.beams.end(), [](double y) { return std::isnan(y); }),
                  t.beams.end());
    std::sort(t.beams.begin(), t.beams.end());
    t.beams.erase(std::unique(t.beams.begin(), t.beams.end()), t.beams.end());
    return true;
}

// Order is by xb, then dx, and a full tie goes behind the edges already there. The search starts
// behind after, or at the head if that is null, so the caller must know the edge does not belong
// further left.
void insertActive(Edge*& aet, Edge* edge, Edge* after)
{
    Edge* prev = after;
    Edge* at = after ? after->next : aet;
    while (at && !(edge->xb < at->xb || (edge->xb == at->xb && edge->dx < at->dx))) {
        prev = at;
        at = at->next;
    }
    edge->prev = prev;
    edge->next = at;
    if (prev)
        prev->next = edge;
    else
        aet = edge;
    if (at)
        at->prev = edge;
}

void swapInActive(Edge*& aet, Edge* e0, Edge* e1)
{
    // e1, with whatever stands between, moves in front of e0 and the bundle
    // tails that go with it.
    Edge* first = e0;
    // The tails stand directly left of their head and must travel with it: T, e0, M, e1, A becomes
    // M, e1, T, e0, A.
    if (e0->state[kAbove] == kBundleHead) {
        while (first->prev && first->prev->state[kAbove] == kBundleTail)
            first = first->prev;
    }
    Edge* probe = e0->next;
    while (probe && probe != e1)
        probe = probe->next;
    if (!probe)
        return; // e1 is not to the right of e0: nothing to swap
    // The outer neighbours are read before any link changes, since the steps below overwrite the
    // pointers that lead to them.
    Edge* before = first->prev;
    Edge* after = e1->next;
    Edge* moved = e0->next;
    moved->prev = before;
    if (before)
        before->next = moved;
    else
        aet = moved;
    e1->next = first;
    first->prev = e1;
    e0->next = after;
    if (after)
        after->prev = e0;
}

} // namespace gpcsweep
