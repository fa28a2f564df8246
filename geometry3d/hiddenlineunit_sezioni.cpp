// The section outlines: the loose segments the near plane cuts from the
// faces chained into closed outlines and open lines, and the outlines that
// overlap or touch united into one.
#include "geometry3d/hiddenlineunit.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <vector>

#include "core/tracce.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlinecompare.h"

namespace {

double length(const tipoSeg& s)
{
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

// Box of an outline's vertices: the outlines carry no box of their own, and
// pairs farther apart than every tolerance of the helpers need no test.
struct Box
{
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    // The box is widened by 1 on each side before the comparison: spans 0 to 10 and 11 to 20 still
    // count as near, while 0 to 10 and 11.5 to 20 are apart. The answer only spares work, and a
    // pair that is not apart still goes through the real tests.
    bool apart(const Box& o) const
    {
        return !(minX - 1 <= o.maxX && o.minX <= maxX + 1 && minY - 1 <= o.maxY && o.minY <= maxY + 1);
    }
};

std::vector<Box> boxesOfOutlines(const gpc_polygon* outlines, qint32 count)
{
    // A negative count is taken as zero and gives an empty list.
    std::vector<Box> boxes(static_cast<std::size_t>(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        Box& b = boxes[std::size_t(i)];
        const gpc_polygon& p = outlines[i];
        for (int c = 0; c < p.contour_count; ++c)
            for (int v = 0; v < p.contours[c].vertex_count; ++v) {
                const gpc_point& q = p.contours[c].vertices[v];
                b.minX = std::min(b.minX, q.x);
                b.maxX = std::max(b.maxX, q.x);
                b.minY = std::min(b.minY, q.y);
                b.maxY = std::max(b.maxY, q.y);
            }
        // A box that is not a number meets everything.
        if (!(std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) && std::isfinite(b.maxY)))
            b = Box{-1e300, -1e300, 1e300, 1e300};
    }
    return boxes;
}

// Clips the outline against itself: one collapsed to a line leaves no contour in the result. A
// zero return from the clipper is treated as lack of memory and thrown, so it can't be mistaken
// for "no area".
bool enclosesArea(gpc_polygon* p)
{
    gpc_polygon self;
    zeroPol(&self);
    if (!gpc_polygon_clip(gpc_intersection, p, p, &self))
        throw std::bad_alloc();
    const bool some = self.contour_count > 0;
    gpc_free_polygon(&self);
    return some;
}

bool overlapping(gpc_polygon* a, gpc_polygon* b)
{
    gpc_polygon common;
    zeroPol(&common);
    if (!gpc_polygon_clip(gpc_intersection, a, b, &common))
        throw std::bad_alloc();
    const bool some = common.contour_count > 0;
    gpc_free_polygon(&common);
    return some;
}

// Frees the neighbour lists and the flags however the walk ends.
struct GroupWork
{
    std::vector<StructLista*> neighbours;
    std::vector<short> visited;
    ~GroupWork()
    {
        for (StructLista*& list : neighbours)
            libera_lista(&list);
    }
};

} // namespace

void HiddenLineUnit::appendOpenLine(const std::vector<tipoSeg>& chain)
{
    for (const tipoSeg& s : chain)
        advancedLines[lastObjAdvancedLines++] = s;
}

// Despite its name this returns a distance, not a yes or no: the gap within which two segments
// count as joined. It is 1, or a tenth of the shorter segment when that is shorter than 1: lengths
// 3 and 20 give 1, lengths 0.5 and 20 give 0.05. A segment of zero length gives 0, and as callers
// compare with a strict "less than", it never joins anything.
double isJoined(const tipoSeg& a, const tipoSeg& b)
{
    const double m = std::min(length(a), length(b));
    return m < 1 ? m / 10 : 1;
}

bool isPoint2DEqual(double x1, double y1, double x2, double y2, double tolerance)
{
    return std::hypot(x2 - x1, y2 - y1) < tolerance;
}

// Either end of the appended segment may meet the start of the chain, with the tolerance taken
// from these two segments alone.
bool closingTest(const tipoSeg& first, const tipoSeg& appended)
{
    const double tolerance = isJoined(first, appended);
    return isPoint2DEqual(appended.x1, appended.y1, first.x1, first.y1, tolerance)
           || isPoint2DEqual(appended.x2, appended.y2, first.x1, first.y1, tolerance);
}

void SwapSeg(tipoSeg* s)
{
    std::swap(s->x1, s->x2);
    std::swap(s->y1, s->y2);
}

// Closes the gap but leaves the last slot with its old content, so the caller must lower its own
// count. An index out of range changes nothing.
void removeObjectAtIndex(tipoSeg* segments, int count, int index)
{
    if (index < 0 || index >= count)
        return;
    std::copy(segments + index + 1, segments + count, segments + index);
}

// Moves the segments with this tag to the front in their own order. The others may change order,
// because each swap throws one back to the place just vacated: tags 1, 3, 2 with tag 2 wanted
// become 2, 3, 1.
void headGroup(tipoSeg* segments, int count, qint32 tag)
{
    int fill = 0;
    for (int walk = 0; walk < count; ++walk)
        if (segments[walk].tag == tag)
            std::swap(segments[walk], segments[fill++]);
}

// Builds chains greedily: each starts from the last remaining segment and grows at its open end
// until it closes, becoming an outline, or finds no continuation, becoming an open line. The
// caller's array is the working store and is left shuffled.
void HiddenLineUnit::makePolygonFromListSegment(tipoSeg* segments, int n)
{
    if (n < 1)
        return;
    hiddenLineAllocation();
    std::vector<tipoSeg> chain;
    chain.reserve(std::size_t(n));
    // The remaining segments are rest[0, remaining). A segment taken near
    // the front closes its gap by moving the ones before it up one place,
    // the same order as moving the ones after it down, at less cost.
    tipoSeg* rest = segments;
    int remaining = n;
    // Each segment's place, and the segments of each element still there:
    // regrouping then swaps the element's segments forward in the order a
    // walk from the front would meet them, without the walk.
    std::vector<int> idAt(static_cast<std::size_t>(n)), placeOf(static_cast<std::size_t>(n));
    std::unordered_map<qint32, std::vector<int>> ofTag;
    for (int i = 0; i < n; ++i) {
        idAt[std::size_t(i)] = placeOf[std::size_t(i)] = i;
        ofTag[segments[i].tag].push_back(i);
    }
    int* ids = idAt.data();
    // The ends of the remaining segments on cells of side 1, the largest
    // join tolerance: a chain whose open end has no end near it has no
    // candidate, and the scan that would find none is spared.
    const std::vector<tipoSeg> original(segments, segments + n);
    std::unordered_map<quint64, std::vector<int>> ends;
    std::vector<int> anywhere;
    // Cell numbers within reach fit in 32 bits each, so two different cells never share a key.
    const auto keyOf = [](qint64 cx, qint64 cy) { return (quint64(cx) << 32) ^ quint64(quint32(cy)); };
    // Ends out of the cells' reach count as near everything.
    const auto inReach = [](double x, double y) { return std::fabs(x) < 1e9 && std::fabs(y) < 1e9; };
    const auto cellOf = [&](double x, double y, quint64* key) {
        if (!inReach(x, y))
            return false;
        *key = keyOf(qint64(std::floor(x)), qint64(std::floor(y)));
        return true;
    };
    // A segment with both ends in one cell is listed there twice. The removal also runs once per
    // end, so the entries stay balanced.
    const auto forEnds = [&](int id, const auto& act) {
        const tipoSeg& s = original[std::size_t(id)];
        for (int e = 0; e < 2; ++e) {
            quint64 key = 0;
            if (cellOf(e ? s.x2 : s.x1, e ? s.y2 : s.y1, &key))
                act(ends[key]);
            else
                act(anywhere);
        }
    };
    for (int i = 0; i < n; ++i)
        forEnds(i, [&](std::vector<int>& cell) { cell.push_back(i); });
    // No join tolerance exceeds 1, so the cell of the point and the eight around it hold every
    // possible partner. A true answer is only a hint: floor and the finer tolerance are checked by
    // the scan, which may still find nothing.
    const auto anyNear = [&](double x, double y) {
        if (!anywhere.empty() || !inReach(x, y))
            return true;
        for (qint64 cx = qint64(std::floor(x)) - 1; cx <= qint64(std::floor(x)) + 1; ++cx)
            for (qint64 cy = qint64(std::floor(y)) - 1; cy <= qint64(std::floor(y)) + 1; ++cy) {
                const auto found = ends.find(keyOf(cx, cy));
                if (found == ends.end())
                    continue;
                for (int id : found->second) {
                    const tipoSeg& s = original[std::size_t(id)];
                    if (std::hypot(s.x1 - x, s.y1 - y) < 1 || std::hypot(s.x2 - x, s.y2 - y) < 1)
                        return true;
                }
            }
        return false;
    };
    const auto placed = [&](int from, int to) {
        for (int k = from; k < to; ++k)
            placeOf[std::size_t(ids[k])] = int(&ids[k] - idAt.data());
    };
    // Must run before the segment's slot is overwritten or rest moves, since it reads the number
    // and the tag at that position. Filling the hole with the last entry disturbs the order of the
    // lists, which is harmless: regroup sorts the positions and anyNear only asks whether an end
    // exists.
    const auto leave = [&](int position) {
        const int id = ids[position];
        std::vector<int>& members = ofTag[rest[position].tag];
        const auto at = std::find(members.begin(), members.end(), id);
        *at = members.back();
        members.pop_back();
        forEnds(id, [&](std::vector<int>& cell) {
            const auto in = std::find(cell.begin(), cell.end(), id);
            *in = cell.back();
            cell.pop_back();
        });
    };
    std::vector<int> positions;
    const auto regroup = [&](qint32 tag) {
        positions.clear();
        const int base = int(ids - idAt.data());
        for (int id : ofTag[tag])
            positions.push_back(placeOf[std::size_t(id)] - base);
        // With ascending positions each swap reaches a place at or after fill, and the positions
        // still to be handled are not disturbed.
        std::sort(positions.begin(), positions.end());
        for (int fill = 0; fill < int(positions.size()); ++fill) {
            const int walk = positions[std::size_t(fill)];
            std::swap(rest[walk], rest[fill]);
            std::swap(ids[walk], ids[fill]);
            placeOf[std::size_t(ids[walk])] = base + walk;
            placeOf[std::size_t(ids[fill])] = base + fill;
        }
    };
    // Needs at least one remaining segment. Bringing the rest of the same element to the front
    // makes the scan try that element first.
    const auto startChain = [&] {
        chain.clear();
        leave(remaining - 1);
        chain.push_back(rest[--remaining]);
        regroup(chain.back().tag);
    };
    startChain();
    while (remaining > 0) {
        const tipoSeg current = chain.back();
        int best = -1;
        bool bestReversed = false;
        double bestDistance = 0;
        const bool near = anyNear(current.x2, current.y2);
        for (int k = 0; near && k < remaining; ++k) {
            const tipoSeg& s = rest[k];
            const double tolerance = isJoined(s, current);
            const double fromStart = std::hypot(s.x1 - current.x2, s.y1 - current.y2);
            const double fromEnd = std::hypot(s.x2 - current.x2, s.y2 - current.y2);
            bool candidate = false, reversed = false;
            double distance = 0;
            // The start is preferred: when it is within tolerance the other end is not considered,
            // even if it is nearer.
            if (fromStart < tolerance) {
                candidate = true;
                distance = fromStart;
            } else if (fromEnd < tolerance) {
                candidate = reversed = true;
                distance = fromEnd;
            }
            // The strict comparison keeps the earlier segment on equal distances, and segments of
            // another floor are never joined.
            if (candidate && s.floor == current.floor && (best < 0 || distance < bestDistance)) {
                best = k;
                bestReversed = reversed;
                bestDistance = distance;
            }
            // Once something is kept, only the rest of this element's run.
            if (best >= 0 && (k + 1 >= remaining || rest[k + 1].tag != s.tag))
                break;
        }
        if (best < 0) {
            appendOpenLine(chain);
            startChain();
            continue;
        }
        // Copied first, because the shift below overwrites its slot.
        tipoSeg taken = rest[best];
        leave(best);
        if (bestReversed)
            SwapSeg(&taken);
        chain.push_back(taken);
        // Moves the shorter side: with 10 remaining and best at 2, two segments move up instead of
        // seven moving down. Only the places of the moved segments need renewing.
        if (best < remaining / 2) {
            std::copy_backward(rest, rest + best, rest + best + 1);
            std::copy_backward(ids, ids + best, ids + best + 1);
            ++rest;
            ++ids;
            placed(0, best);
        } else {
            removeObjectAtIndex(rest, remaining, best);
            std::copy(ids + best + 1, ids + remaining, ids + best);
            placed(best, remaining - 1);
        }
        --remaining;
        // Fewer than three segments can't bound an area, so a chain of two that returns to its
        // start stays open.
        if (chain.size() >= 3 && closingTest(chain.front(), taken)) {
            makePolygonFromSortedList(chain.data(), int(chain.size()));
            chain.clear();
            if (remaining > 0)
                startChain();
        }
    }
    // Reached with a chain only when the segments ran out before it closed; a single input segment
    // ends here too.
    if (!chain.empty())
        appendOpenLine(chain);
}

void HiddenLineUnit::makePolygonFromSortedList(const tipoSeg* chain, int k)
{
    if (k < 3)
        return;
    hiddenLineAllocation();
    std::vector<gpc_point> vertices(static_cast<std::size_t>(k));
    // Only the start of each segment becomes a vertex. Its end is within tolerance of the next
    // start, so small gaps vanish and the last vertex closes onto the first.
    for (int i = 0; i < k; ++i)
        vertices[std::size_t(i)] = gpc_point{chain[i].x1, chain[i].y1, 0, 1};
    gpc_polygon outline;
    zeroPol(&outline);
    outline.red = outline.green = outline.blue = 0.8f;
    outline.alpha = 0.9f;
    gpc_contour contour;
    contour.vertex_count = k;
    contour.vertices = vertices.data();
    if (!gpc_add_contour(&outline, &contour, 0))
        throw std::bad_alloc();
    // The structure is copied as it stands, so its contours now belong to the list and must not be
    // freed here.
    pListPolSez[nTotPolSez++] = outline;
}

// Puts the vertices of each outline's outer contours on the edges of its near neighbours, so that
// edges in contact share their points. Every pair is met in both orders, so each outline both
// gives and receives.
void HiddenLineUnit::checkPolygonsSez(const Documento* document)
{
    const std::vector<Box> boxes = boxesOfOutlines(pListPolSez, nTotPolSez);
    for (qint32 i = 0; i < nTotPolSez; ++i) {
        for (qint32 j = 0; j < nTotPolSez; ++j) {
            if (i == j || boxes[std::size_t(i)].apart(boxes[std::size_t(j)]))
                continue;
            const gpc_polygon& from = pListPolSez[i];
            for (int c = 0; c < from.contour_count; ++c) {
                if (from.holes && from.holes[c])
                    continue;
                for (int v = 0; v < from.contours[c].vertex_count; ++v) {
                    // The vertex is copied: inserting into j never moves i.
                    const gpc_point q = from.contours[c].vertices[v];
                    if (!addTjunction(q.x, q.y, q.z, &pListPolSez[j], depthDocument(document)))
                        throw std::bad_alloc();
                }
            }
        }
    }
}

// The target is the slot just past the counted ones. It stays the same for a whole group, because
// unionPolSez raises the count only when the group is finished.
void HiddenLineUnit::unionintoSmallSez(int index, short* first)
{
    uniscePezzo(&pListPolSezSmall[nTotPolSezSmall], &pListPolSez[index], first);
}

void HiddenLineUnit::vProfSez(int index, StructLista** neighbours, short* visited, short* first)
{
    visitaGruppo(index, neighbours, visited, [this, first](int i) { unionintoSmallSez(i, first); });
}

// Rebuilds the united outlines from scratch: share vertices, link the outlines that overlap or
// touch, push touching ones together, then unite each linked group into one result. The source
// outlines are modified on the way.
void HiddenLineUnit::unionPolSez(const Documento* document)
{
    failAdj = 0;
    for (qint32 i = 0; pListPolSezSmall && i < nTotPolSezSmall; ++i)
        gpc_free_polygon(&pListPolSezSmall[i]);
    delete[] pListPolSezSmall;
    // Pointer and count are reset before the early return and before the new allocation, which may
    // throw, so no freed array stays reachable.
    pListPolSezSmall = nullptr;
    nTotPolSezSmall = 0;
    if (nTotPolSez <= 0)
        return;
    hiddenLineAllocation();
    // One slot per outline is enough, since there can't be more groups than outlines.
    pListPolSezSmall = new gpc_polygon[std::size_t(nTotPolSez)];
    for (qint32 i = 0; i < nTotPolSez; ++i)
        zeroPol(&pListPolSezSmall[i]);

    checkPolygonsSez(document);

    // Taken again because the previous step may have added vertices.
    const std::vector<Box> boxes = boxesOfOutlines(pListPolSez, nTotPolSez);
    GroupWork work;
    work.neighbours.assign(std::size_t(nTotPolSez), nullptr);
    work.visited.assign(std::size_t(nTotPolSez), 0);
    for (qint32 i = 0; i < nTotPolSez; ++i) {
        for (qint32 j = 0; j < nTotPolSez; ++j) {
            gpc_polygon* a = &pListPolSez[i];
            gpc_polygon* b = &pListPolSez[j];
            if (i == j || a->degenerate || b->degenerate || boxes[std::size_t(i)].apart(boxes[std::size_t(j)]))
                continue;
            // Overlap is tried first, and the adjacency test runs only for pairs without a common
            // area. All links are settled before the pass below alters the outlines.
            if (overlapping(a, b) || verifyAdjacent(a, b, false, document))
                InserisciTestaLista(&work.neighbours[std::size_t(i)], j);
        }
    }

    // Points that push touching outlines into each other, so that the union
    // merges them rather than leaving two outlines along a seam.
    std::vector<char> hasArea(static_cast<std::size_t>(nTotPolSez), 0);
    for (qint32 j = 0; j < nTotPolSez; ++j)
        hasArea[std::size_t(j)] = !pListPolSez[j].degenerate && enclosesArea(&pListPolSez[j]);
    for (qint32 i = 0; i < nTotPolSez; ++i) {
        for (qint32 j = 0; j < nTotPolSez; ++j) {
            gpc_polygon* a = &pListPolSez[i];
            gpc_polygon* b = &pListPolSez[j];
            if (i == j || a->degenerate || b->degenerate || !hasArea[std::size_t(j)]
                || boxes[std::size_t(i)].apart(boxes[std::size_t(j)]))
                continue;
            verifyAdjacent(a, b, true, document);
            verifyAdjacent(b, a, true, document);
        }
    }

    // Outlines already taken by an earlier group are skipped. With 0 and 2 touching and 1 alone,
    // the groups are 0 with 2, then 1, and the count ends at 2. A degenerate outline has no
    // neighbours and forms a group by itself.
    for (qint32 i = 0; i < nTotPolSez; ++i) {
        if (work.visited[std::size_t(i)])
            continue;
        short first = 1;
        try {
            vProfSez(i, work.neighbours.data(), work.visited.data(), &first);
        } catch (const std::bad_alloc&) {
            // The group being united is not counted yet: its contours go here.
            gpc_free_polygon(&pListPolSezSmall[nTotPolSezSmall]);
            throw;
        }
        ++nTotPolSezSmall;
    }
}
