/*
 * Computes a boolean operation on two polygons and stores the outcome as contours.
 * gpc_polygon_clip turns the operands into tables, runs the sweep with a ContourOutput as its
 * receiver, then has it write the result. While the sweep runs, every contour is a linked chain of
 * vertices that grows at either end, and edges remember the chain they are drawing; chains that
 * meet are spliced. The chains live in the tables, so the tables must outlast the output object.
 * Running out of memory at any stage ends in one handler, which leaves the result empty.
 */
#include <new>

#include "geometry3d/gpc.h"
#include "geometry3d/gpcsweep.h"

using namespace gpcsweep;

namespace {

// The result as contours. A merged contour hands its chain to the one it
// joins, found through proxy: the chain's holder is the end of that path.
class ContourOutput
{
public:
    explicit ContourOutput(Tables& tables) : t(tables) {}

    void beginBoundary()
    {
        // No real x equals this value, so the first vertex of the line is not mistaken for one
        // already written.
        px = -DBL_MAX;
        cf = nullptr;
    }

    // Handles an edge met on a horizontal line. A chain picked up at one edge is carried in cf to
    // the edge that continues or closes it, and px prevents writing the same point twice. For a
    // bottom side given as kExternalMin at x 0 and kExternalRight at x 4, the first starts a chain
    // at 0, the second appends 4 and leaves the chain on the edge going up.
    void boundary(Edge* e, int cls, double xb, double yb)
    {
        switch (cls) {
        case kExternalMin:
        case kInternalMin:
            start(e, xb, yb);
            px = xb;
            cf = e->out[kAbove];
            break;
        case kExternalRight:
            if (xb != px) {
                addRight(cf, xb, yb);
                px = xb;
            }
            e->out[kAbove] = cf;
            cf = nullptr;
            break;
        case kExternalLeft:
            addLeft(e->out[kBelow], xb, yb);
            px = xb;
            cf = e->out[kBelow];
            break;
        case kExternalMax:
            if (xb != px) {
                addLeft(cf, xb, yb);
                px = xb;
            }
            joinRight(cf, e->out[kBelow]);
            cf = nullptr;
            break;
        case kInternalLeft:
            if (xb != px) {
                addLeft(cf, xb, yb);
                px = xb;
            }
            e->out[kAbove] = cf;
            cf = nullptr;
            break;
        case kInternalRight:
            addRight(e->out[kBelow], xb, yb);
            px = xb;
            cf = e->out[kBelow];
            e->out[kBelow] = nullptr;
            break;
        case kInternalMax:
            if (xb != px) {
                addRight(cf, xb, yb);
                px = xb;
            }
            joinLeft(cf, e->out[kBelow]);
            cf = nullptr;
            e->out[kBelow] = nullptr;
            break;
        case kInternalMaxMin:
            if (xb != px) {
                addRight(cf, xb, yb);
                px = xb;
            }
            // The carried chain is closed into the one from below before cf is replaced by the new
            // chain started at the same point.
            joinLeft(cf, e->out[kBelow]);
            e->out[kBelow] = nullptr;
            start(e, xb, yb);
            cf = e->out[kAbove];
            break;
        case kExternalMaxMin:
            if (xb != px) {
                addLeft(cf, xb, yb);
                px = xb;
            }
            joinRight(cf, e->out[kBelow]);
            e->out[kBelow] = nullptr;
            start(e, xb, yb);
            cf = e->out[kAbove];
            break;
        case kLeftEdge:
            // An edge that merely passes through this line is straight here and needs no vertex;
            // only one whose foot is on the line adds a corner.
            if (e->botY == yb)
                addLeft(e->out[kBelow], xb, yb);
            e->out[kAbove] = e->out[kBelow];
            px = xb;
            break;
        case kRightEdge:
            if (e->botY == yb)
                addRight(e->out[kBelow], xb, yb);
            e->out[kAbove] = e->out[kBelow];
            px = xb;
            break;
        default:
            break;
        }
    }

    // Handles two edges that cross. The chains are read first because the cases overwrite the
    // edges' slots. Past the crossing the edges have swapped sides, so a surviving chain moves
    // from one edge to the other and its old slot is cleared.
    void crossing(Edge* e0, Edge* e1, int cls, double ix, double iy)
    {
        Shape* p = e0->out[kAbove];
        Shape* q = e1->out[kAbove];
        switch (cls) {
        case kExternalMin:
        case kInternalMin:
            start(e0, ix, iy);
            e1->out[kAbove] = e0->out[kAbove];
            break;
        case kExternalRight:
            if (p) {
                addRight(p, ix, iy);
                e1->out[kAbove] = p;
                e0->out[kAbove] = nullptr;
            }
            break;
        case kExternalLeft:
            if (q) {
                addLeft(q, ix, iy);
                e0->out[kAbove] = q;
                e1->out[kAbove] = nullptr;
            }
            break;
        case kExternalMax:
            if (p && q) {
                // The crossing point goes on the end of p that the join attaches to q, so it lies
                // between the two chains and is stored once.
                addLeft(p, ix, iy);
                joinRight(p, q);
                e0->out[kAbove] = nullptr;
                e1->out[kAbove] = nullptr;
            }
            break;
        case kInternalLeft:
            if (p) {
                addLeft(p, ix, iy);
                e1->out[kAbove] = p;
                e0->out[kAbove] = nullptr;
            }
            break;
        case kInternalRight:
            if (q) {
                addRight(q, ix, iy);
                e0->out[kAbove] = q;
                e1->out[kAbove] = nullptr;
            }
            break;
        case kInternalMax:
            if (p && q) {
                addRight(p, ix, iy);
                joinLeft(p, q);
                e0->out[kAbove] = nullptr;
                e1->out[kAbove] = nullptr;
            }
            break;
        case kInternalMaxMin:
            if (p && q) {
                addRight(p, ix, iy);
                joinLeft(p, q);
                start(e0, ix, iy);
                e1->out[kAbove] = e0->out[kAbove];
            }
            break;
        case kExternalMaxMin:
            if (p && q) {
                addLeft(p, ix, iy);
                joinRight(p, q);
                start(e0, ix, iy);
                e1->out[kAbove] = e0->out[kAbove];
            }
            break;
        default:
            break;
        }
    }

    // Into a new record's arrays, the contour started last first.
    void write(gpc_polygon* result)
    {
        std::vector<std::pair<Shape*, qint32>> kept;
        for (auto s = t.shapes.rbegin(); s != t.shapes.rend(); ++s) {
            Shape* shape = &*s;
            // A merged shape's vertices are already in its holder's chain, and writing them again
            // would duplicate the contour.
            if (shape->proxy != shape)
                continue;
            qint32 n = 0;
            for (OutVertex* v = shape->first[kLeft]; v; v = v->next)
                ++n;
            // Fewer than three vertices enclose no area.
            if (n > 2)
                kept.emplace_back(shape, n);
        }
        // Built apart from the result, which is touched only once everything has been allocated; a
        // failure frees this copy and passes the exception on.
        gpc_polygon built;
        if (!kept.empty()) {
            const qint32 count = qint32(kept.size());
            try {
                built.holes = new qint32[count]();
                built.contours = new gpc_contour[count]();
                built.contour_count = count;
                for (qint32 c = 0; c < count; ++c) {
                    Shape* shape = kept[std::size_t(c)].first;
                    const qint32 n = kept[std::size_t(c)].second;
                    built.holes[c] = shape->hole;
                    gpc_contour& contour = built.contours[c];
                    contour.vertices = new gpc_point[n]();
                    contour.vertex_count = n;
                    // The chain is stored back to front: with 4 vertices, its left end goes to
                    // slot 3 and its right end to slot 0. The z values stay 0 and the edge flags
                    // 1, from the defaults.
                    qint32 slot = n - 1;
                    for (OutVertex* v = shape->first[kLeft]; v; v = v->next, --slot) {
                        contour.vertices[slot].x = v->x;
                        contour.vertices[slot].y = v->y;
                    }
                }
            } catch (const std::bad_alloc&) {
                gpc_free_polygon(&built);
                throw;
            }
        }
        result->contour_count = built.contour_count;
        result->holes = built.holes;
        result->contours = built.contours;
    }

private:
    // Follows the path and shortens it on the way: with A to B to C, A is pointed straight at C.
    // It ends because a holder is its own proxy.
    Shape* holder(Shape* s)
    {
        while (s->proxy != s) {
            s->proxy = s->proxy->proxy;
            s = s->proxy;
        }
        return s;
    }

    void start(Edge* e, double x, double y)
    {
        t.shapes.emplace_back();
        // Edges and proxies keep this address, so the container must not move its shapes as it
        // grows.
        Shape* s = &t.shapes.back();
        s->proxy = s;
        s->first[kLeft] = s->last[kLeft] = newVertex(t, x, y, nullptr);
        e->out[kAbove] = s;
    }

    void addLeft(Shape* s, double x, double y)
    {
        if (!s)
            return;
        // An edge may still point to a shape that has since been merged, so the vertex has to go
        // to the holder.
        Shape* h = holder(s);
        h->first[kLeft] = newVertex(t, x, y, h->first[kLeft]);
    }

    void addRight(Shape* s, double x, double y)
    {
        if (!s)
            return;
        Shape* h = holder(s);
        OutVertex* v = newVertex(t, x, y, nullptr);
        // A chain is born with one vertex, so there is always a last one to link from.
        h->last[kLeft]->next = v;
        h->last[kLeft] = v;
    }

    // p's chain after q's right end; q is an outer contour.
    void joinRight(Shape* p, Shape* q)
    {
        if (!p || !q)
            return;
        Shape* hq = holder(q);
        Shape* hp = holder(p);
        // Set on the holder, even when the chain closes on itself, because write reads the flag
        // only there.
        hq->hole = 0;
        // Both ends belong to one chain, which is therefore complete. Linking them would form a
        // loop that write could never finish walking.
        if (hp == hq)
            return;
        hq->last[kLeft]->next = hp->first[kLeft];
        hq->last[kLeft] = hp->last[kLeft];
        hp->proxy = hq;
        hp->active = 0;
    }

    // p's chain before q's left end; q is a hole.
    void joinLeft(Shape* p, Shape* q)
    {
        if (!p || !q)
            return;
        Shape* hq = holder(q);
        Shape* hp = holder(p);
        hq->hole = 1;
        if (hp == hq)
            return;
        // With p holding 3, 4 and q holding 1, 2, the holder ends up with 3, 4, 1, 2; joinRight
        // would give 1, 2, 3, 4.
        hp->last[kLeft]->next = hq->first[kLeft];
        hq->first[kLeft] = hp->first[kLeft];
        hp->proxy = hq;
        hp->active = 0;
    }

    Tables& t;
    double px = -DBL_MAX;
    Shape* cf = nullptr;
};

void makeEmpty(gpc_polygon* p)
{
    p->contour_count = 0;
    p->holes = nullptr;
    p->contours = nullptr;
}

} // namespace

bool gpc_polygon_clip(gpc_operation op, gpc_polygon* subject, gpc_polygon* clip, gpc_polygon* result)
{
    // A result that is one of the operands gives its arrays back; another
    // result's arrays are the caller's.
    const bool operand = result == subject || result == clip;
    try {
        Tables tables;
        const bool sweepNeeded = buildTables(op, subject, clip, tables);
        // Only now can the operand go: buildTables has read it, and from here on the sweep must
        // work from the tables alone.
        if (operand)
            gpc_free_polygon(result);
        // An empty result is a valid answer here, not a failure.
        if (!sweepNeeded) {
            makeEmpty(result);
            return true;
        }
        ContourOutput output(tables);
        sweep(op, tables, output);
        output.write(result);
        return true;
    } catch (const std::bad_alloc&) {
        // The operand may have been freed already, which does no harm, or may still be whole if
        // the tables failed; either way its contours are lost.
        if (operand)
            gpc_free_polygon(result);
        makeEmpty(result);
        return false;
    }
}
