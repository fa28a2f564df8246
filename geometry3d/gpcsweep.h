#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <vector>

#include "geometry3d/gpc.h"

// The scanbeam sweep shared by the polygon and the triangle-strip results
// of the clipper. The sweep decides, at each scanbeam boundary and at each
// crossing of two edges, which class of point it met; what that point adds
// to the result is the output's business (Output::boundary, ::crossing).
namespace gpcsweep {

enum { kClip = 0, kSubject = 1 };
enum { kAbove = 0, kBelow = 1 };
enum { kLeft = 0, kRight = 1 };
enum { kUnbundled = 0, kBundleHead = 1, kBundleTail = 2 };
enum { kNoHorizontal = 0, kBottomHorizontal = 1, kTopHorizontal = 2 };

// Point classes: tr + 2 tl + 4 br + 8 bl.
enum {
    kExternalMax = 1,
    kExternalLeft = 2,
    kExternalRight = 4,
    kRightEdge = 5,
    kInternalMaxMin = 6,
    kInternalMin = 7,
    kExternalMin = 8,
    kExternalMaxMin = 9,
    kLeftEdge = 10,
    kInternalLeft = 11,
    kInternalRight = 13,
    kInternalMax = 14
};

// Machine epsilon: the bundling and crossing tests; all else is exact.
constexpr double kEpsilon = 2.220446049250313e-16;

struct OutVertex
{
    double x;
    double y;
    OutVertex* next;
};

// An output contour (one chain, kLeft end to kRight end) or a strip (a left
// and a right chain). A contour merged into another points to it through
// proxy; active is 0 then. For a strip, active counts its vertices.
struct Shape
{
    int active = 1;
    int hole = 0;
    OutVertex* first[2] = {nullptr, nullptr};
    OutVertex* last[2] = {nullptr, nullptr};
    Shape* proxy = nullptr;
};

struct Edge
{
    double botX = 0, botY = 0, topX = 0, topY = 0;
    double xb = 0; // x at the bottom of the current scanbeam
    double xt = 0; // x at its top
    double dx = 0; // change of x per unit of y
    int type = kClip;
    int bundle[2][2] = {{0, 0}, {0, 0}}; // [above/below][clip/subject]
    int side[2] = {kLeft, kLeft};
    int state[2] = {kUnbundled, kUnbundled};
    Shape* out[2] = {nullptr, nullptr};
    Edge* prev = nullptr; // active edge table
    Edge* next = nullptr;
    Edge* pred = nullptr; // bound
    Edge* succ = nullptr;
};

struct Bound
{
    double y;
    double x;
    double dx;
    Edge* first;
};

struct Crossing
{
    Edge* e0;
    Edge* e1;
    double x;
    double height; // above the bottom of the scanbeam
};

// Everything one clip builds; freed with it, also when an allocation fails
// half way.
struct Tables
{
    std::vector<Edge> edges[2];
    std::vector<Bound> bounds; // by bottom y, then x, then dx
    std::vector<double> beams; // the distinct y values, ascending
    std::deque<Shape> shapes; // in the order they were started
    std::deque<OutVertex> vertices;
};

// Steps before the sweep: the empty answers, the overlap pre-test and the
// tables. False when the result is empty without a sweep.
bool buildTables(gpc_operation op, const gpc_polygon* subject, const gpc_polygon* clip, Tables& tables);

inline OutVertex* newVertex(Tables& t, double x, double y, OutVertex* next)
{
    t.vertices.push_back(OutVertex{x, y, next});
    return &t.vertices.back();
}

// Ordering that keeps a NaN from breaking a sort: NaNs go last.
inline bool lessNaNLast(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

// In front of the first edge after `after` (from the start when none) with
// a greater xb, or an equal xb and a greater dx.
void insertActive(Edge*& aet, Edge* edge, Edge* after);
void swapInActive(Edge*& aet, Edge* e0, Edge* e1);

template <class Output>
void sweep(gpc_operation op, Tables& t, Output& output)
{
    static const int nextHState[3][6] = {
        {kBottomHorizontal, kTopHorizontal, kTopHorizontal, kBottomHorizontal, kNoHorizontal, kNoHorizontal},
        {kNoHorizontal, kNoHorizontal, kNoHorizontal, kNoHorizontal, kTopHorizontal, kTopHorizontal},
        {kNoHorizontal, kNoHorizontal, kNoHorizontal, kNoHorizontal, kBottomHorizontal, kBottomHorizontal}};

    Edge* aet = nullptr;
    std::size_t nextBound = 0;
    int parity[2] = {op == gpc_difference ? kRight : kLeft, kLeft};
    struct Sorted
    {
        Edge* edge;
        double xb, xt, dx;
        Sorted* prev;
    };
    std::vector<Sorted> sorted;
    std::vector<Crossing> crossings;

    const std::size_t beamCount = t.beams.size();
    for (std::size_t beam = 0; beam < beamCount; ++beam) {
        const double yb = t.beams[beam];
        const bool above = beam + 1 < beamCount;
        const double yt = above ? t.beams[beam + 1] : yb;
        const double dy = yt - yb;

        // The bounds of a minimum come sorted as the table sorts them: each
        // one's place lies after the place of the one before.
        Edge* placed = nullptr;
        while (nextBound < t.bounds.size() && t.bounds[nextBound].y <= yb) {
            Edge* e = t.bounds[nextBound++].first;
            insertActive(aet, e, placed);
            placed = e;
        }

        // Edges that coincide above the boundary form a bundle: the head
        // carries the flags of all, the tails none.
        Edge* e0 = aet;
        for (Edge* e = aet; e; e = e->next) {
            const int own = e->type;
            e->bundle[kAbove][own] = e->topY != yb;
            e->bundle[kAbove][!own] = 0;
            e->state[kAbove] = kUnbundled;
            if (e == aet || !e->bundle[kAbove][own])
                continue;
            if (std::fabs(e0->xb - e->xb) <= kEpsilon && std::fabs(e0->dx - e->dx) <= kEpsilon
                && e0->topY != yb) {
                e->bundle[kAbove][own] ^= e0->bundle[kAbove][own];
                e->bundle[kAbove][!own] = e0->bundle[kAbove][!own];
                e->state[kAbove] = kBundleHead;
                e0->bundle[kAbove][kClip] = 0;
                e0->bundle[kAbove][kSubject] = 0;
                e0->state[kAbove] = kBundleTail;
            }
            e0 = e;
        }

        int horiz[2] = {kNoHorizontal, kNoHorizontal};
        output.beginBoundary();
        for (Edge* e = aet; e; e = e->next) {
            const int exists[2] = {e->bundle[kAbove][kClip] + (e->bundle[kBelow][kClip] << 1),
                                   e->bundle[kAbove][kSubject] + (e->bundle[kBelow][kSubject] << 1)};
            if (!exists[kClip] && !exists[kSubject])
                continue;
            e->side[kClip] = parity[kClip];
            e->side[kSubject] = parity[kSubject];
            const int pc = parity[kClip], ps = parity[kSubject];
            const int hc = horiz[kClip] != kNoHorizontal, hs = horiz[kSubject] != kNoHorizontal;
            const int ac = e->bundle[kAbove][kClip], as = e->bundle[kAbove][kSubject];
            const int bc = e->bundle[kBelow][kClip], bs = e->bundle[kBelow][kSubject];
            bool contributing = false;
            int tr = 0, tl = 0, br = 0, bl = 0;
            switch (op) {
            case gpc_difference:
            case gpc_intersection:
                contributing = (exists[kClip] && (ps || hs)) || (exists[kSubject] && (pc || hc))
                               || (exists[kClip] && exists[kSubject] && pc == ps);
                tr = (pc ^ hc) && (ps ^ hs);
                tl = (pc ^ hc ^ bc) && (ps ^ hs ^ bs);
                br = pc && ps;
                bl = (pc ^ ac) && (ps ^ as);
                break;
            case gpc_exclusive_or:
                contributing = exists[kClip] || exists[kSubject];
                tr = (pc ^ hc) ^ (ps ^ hs);
                tl = (pc ^ hc ^ bc) ^ (ps ^ hs ^ bs);
                br = pc ^ ps;
                bl = (pc ^ ac) ^ (ps ^ as);
                break;
            case gpc_union:
                contributing = (exists[kClip] && (!ps || hs)) || (exists[kSubject] && (!pc || hc))
                               || (exists[kClip] && exists[kSubject] && pc == ps);
                tr = (pc ^ hc) || (ps ^ hs);
                tl = (pc ^ hc ^ bc) || (ps ^ hs ^ bs);
                br = pc || ps;
                bl = (pc ^ ac) || (ps ^ as);
                break;
            }
            parity[kClip] ^= ac;
            parity[kSubject] ^= as;
            for (int type = kClip; type <= kSubject; ++type) {
                if (exists[type])
                    horiz[type] = nextHState[horiz[type]][((exists[type] - 1) << 1) + parity[type]];
            }
            if (contributing)
                output.boundary(e, tr + (tl << 1) + (br << 2) + (bl << 3), e->xb, yb);
        }

        // Edges that end here leave; a bundle that loses its head below
        // hands its contour to the tail before it.
        for (Edge* e = aet; e; e = e->next) {
            if (e->topY == yb) {
                Edge* prev = e->prev;
                Edge* next = e->next;
                if (prev)
                    prev->next = next;
                else
                    aet = next;
                if (next)
                    next->prev = prev;
                if (e->state[kBelow] == kBundleHead && prev && prev->state[kBelow] == kBundleTail) {
                    prev->out[kBelow] = e->out[kBelow];
                    prev->state[kBelow] = kUnbundled;
                    if (prev->prev && prev->prev->state[kBelow] == kBundleTail)
                        prev->state[kBelow] = kBundleHead;
                }
            } else if (e->topY == yt) {
                e->xt = e->topX;
            } else {
                e->xt = e->botX + e->dx * (yt - e->botY);
            }
        }
        if (!above)
            break;

        // Crossings inside the scanbeam, lowest first.
        std::size_t entering = 0;
        for (Edge* e = aet; e; e = e->next)
            ++entering;
        sorted.clear();
        sorted.reserve(entering);
        crossings.clear();
        Sorted* head = nullptr;
        for (Edge* e = aet; e; e = e->next) {
            if (e->state[kAbove] != kBundleHead && !e->bundle[kAbove][kClip] && !e->bundle[kAbove][kSubject])
                continue;
            Sorted** slot = &head;
            while (*slot) {
                Sorted* s = *slot;
                const double den = (s->xt - s->xb) - (e->xt - e->xb);
                if (e->xt >= s->xt || e->dx == s->dx || std::fabs(den) <= kEpsilon)
                    break;
                const double r = (e->xb - s->xb) / den;
                crossings.push_back(Crossing{s->edge, e, s->xb + r * (s->xt - s->xb), r * dy});
                slot = &s->prev;
            }
            sorted.push_back(Sorted{e, e->xb, e->xt, e->dx, *slot});
            *slot = &sorted.back();
        }
        std::stable_sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
            return lessNaNLast(a.height, b.height);
        });

        for (const Crossing& c : crossings) {
            Edge* a = c.e0;
            Edge* b = c.e1;
            if ((a->bundle[kAbove][kClip] || a->bundle[kAbove][kSubject])
                && (b->bundle[kAbove][kClip] || b->bundle[kAbove][kSubject])) {
                int in[2];
                for (int type = kClip; type <= kSubject; ++type) {
                    in[type] = (a->bundle[kAbove][type] && !a->side[type])
                               || (b->bundle[kAbove][type] && b->side[type])
                               || (!a->bundle[kAbove][type] && !b->bundle[kAbove][type] && a->side[type]
                                   && b->side[type]);
                }
                const int a0c = a->bundle[kAbove][kClip], a0s = a->bundle[kAbove][kSubject];
                const int a1c = b->bundle[kAbove][kClip], a1s = b->bundle[kAbove][kSubject];
                const int ic = in[kClip], is = in[kSubject];
                int tr = 0, tl = 0, br = 0, bl = 0;
                switch (op) {
                case gpc_difference:
                case gpc_intersection:
                    tr = ic && is;
                    tl = (ic ^ a1c) && (is ^ a1s);
                    br = (ic ^ a0c) && (is ^ a0s);
                    bl = (ic ^ a1c ^ a0c) && (is ^ a1s ^ a0s);
                    break;
                case gpc_exclusive_or:
                    tr = ic ^ is;
                    tl = (ic ^ a1c) ^ (is ^ a1s);
                    br = (ic ^ a0c) ^ (is ^ a0s);
                    bl = (ic ^ a1c ^ a0c) ^ (is ^ a1s ^ a0s);
                    break;
                case gpc_union:
                    tr = ic || is;
                    tl = (ic ^ a1c) || (is ^ a1s);
                    br = (ic ^ a0c) || (is ^ a0s);
                    bl = (ic ^ a1c ^ a0c) || (is ^ a1s ^ a0s);
                    break;
                }
                output.crossing(a, b, tr + (tl << 1) + (br << 2) + (bl << 3), c.x, yb + c.height);
            }
            for (int type = kClip; type <= kSubject; ++type) {
                const int flipB = a->bundle[kAbove][type];
                const int flipA = b->bundle[kAbove][type];
                if (flipB)
                    b->side[type] = !b->side[type];
                if (flipA)
                    a->side[type] = !a->side[type];
            }
            swapInActive(aet, a, b);
        }

        // Edges that reach the top hand over to the next edge of their
        // bound; the others move up to it.
        Edge* next = nullptr;
        for (Edge* e = aet; e; e = next) {
            next = e->next;
            Edge* succ = e->succ;
            if (e->topY == yt && succ) {
                succ->out[kBelow] = e->out[kAbove];
                succ->state[kBelow] = e->state[kAbove];
                succ->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
                succ->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
                Edge* prev = e->prev;
                if (prev)
                    prev->next = succ;
                else
                    aet = succ;
                if (next)
                    next->prev = succ;
                succ->prev = prev;
                succ->next = next;
            } else {
                e->out[kBelow] = e->out[kAbove];
                e->state[kBelow] = e->state[kAbove];
                e->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
                e->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
                e->xb = e->xt;
            }
            e->out[kAbove] = nullptr;
        }
    }
}

} // namespace gpcsweep
