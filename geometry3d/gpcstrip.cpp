/*
 * Clips two polygons and delivers the result as triangle strips. buildTables prepares the edges,
 * sweep runs over them with a StripOutput, and write copies the finished strips out. Between calls
 * the open strips hang from the edges: out[kBelow] is the strip an edge bounds under the current
 * height, out[kAbove] the one over it. Adding a vertex goes through the edge, so moving a strip to
 * another edge is just a pointer assignment. An allocation failure anywhere surfaces as bad_alloc
 * and ends in an empty result and false.
 */
#include <new>

#include "geometry3d/gpc.h"
#include "geometry3d/gpcsweep.h"

using namespace gpcsweep;

namespace {

// The result as triangle strips: each strip grows a left and a right chain,
// read alternately at the end.
class StripOutput
{
public:
    explicit StripOutput(Tables& tables) : t(tables) {}

    // Needed before the edges of each boundary, or a left edge remembered from the previous height
    // would be paired with a right edge of this one.
    void beginBoundary()
    {
        cf = nullptr;
        cft = 0;
    }

    // Edges of one boundary must come from left to right: cf remembers the edge whose strip waits
    // for its right side, and cft the class that decides how that side is closed.
    void boundary(Edge* e, int cls, double xb, double yb)
    {
        switch (cls) {
        case kExternalMin:
            start(e, xb, yb);
            cf = e;
            break;
        case kExternalRight:
            e->out[kAbove] = cf ? cf->out[kAbove] : nullptr;
            // At the same x as cf the strip has no width here, so a right vertex would only repeat
            // the left one.
            if (!cf || xb != cf->xb)
                vertex(e, kAbove, kRight, xb, yb);
            cf = nullptr;
            break;
        case kExternalLeft:
            vertex(e, kBelow, kLeft, xb, yb);
            e->out[kAbove] = nullptr;
            cf = e;
            break;
        case kExternalMax:
            if (!cf || xb != cf->xb)
                vertex(e, kBelow, kRight, xb, yb);
            e->out[kAbove] = nullptr;
            cf = nullptr;
            break;
        case kInternalMin:
            // The strip under the new hole has to end here, because its right neighbour changes; a
            // new one then starts on the left edge and is shared with e.
            closeLeft(yb);
            e->out[kAbove] = cf ? cf->out[kAbove] : nullptr;
            vertex(e, kAbove, kRight, xb, yb);
            break;
        case kInternalLeft:
            start(e, xb, yb);
            cf = e;
            cft = kInternalLeft;
            break;
        case kInternalRight:
            closeLeft(yb);
            vertex(e, kBelow, kRight, xb, yb);
            e->out[kAbove] = nullptr;
            break;
        case kInternalMax:
            vertex(e, kBelow, kLeft, xb, yb);
            e->out[kAbove] = nullptr;
            cft = kInternalMax;
            break;
        case kInternalMaxMin:
            vertex(e, kBelow, kLeft, xb, yb);
            e->out[kAbove] = cf ? cf->out[kAbove] : nullptr;
            if (cf && xb != cf->xb)
                vertex(cf, kAbove, kRight, xb, yb);
            cf = e;
            break;
        case kExternalMaxMin:
            vertex(e, kBelow, kRight, xb, yb);
            e->out[kAbove] = nullptr;
            start(e, xb, yb);
            cf = e;
            break;
        case kLeftEdge:
            // An edge that merely passes through this height needs no vertex. Only one that begins
            // here marks a bend, and the strip carries on above either way.
            if (e->botY == yb)
                vertex(e, kBelow, kLeft, xb, yb);
            e->out[kAbove] = e->out[kBelow];
            cf = e;
            cft = kLeftEdge;
            break;
        case kRightEdge:
            e->out[kAbove] = cf ? cf->out[kAbove] : nullptr;
            // The strip runs straight on, so vertices are needed only where one of its sides
            // bends. If the left side bends, it already has its vertex and the right one follows;
            // if only the right side bends, the left gets a matching vertex first. If neither
            // bends, nothing is added.
            if (cft == kLeftEdge) {
                if (cf && cf->botY == yb) {
                    vertex(e, kBelow, kRight, xb, yb);
                } else if (e->botY == yb) {
                    if (cf)
                        vertex(cf, kBelow, kLeft, cf->xb, yb);
                    vertex(e, kBelow, kRight, xb, yb);
                }
            } else {
                // The left side was not a plain left edge, so the strip below ends here and the
                // one taken from cf gets its first right vertex.
                vertex(e, kBelow, kRight, xb, yb);
                vertex(e, kAbove, kRight, xb, yb);
            }
            cf = nullptr;
            break;
        default:
            break;
        }
    }

    void crossing(Edge* e0, Edge* e1, int cls, double ix, double iy)
    {
        Shape* p = e0->out[kAbove];
        Shape* q = e1->out[kAbove];
        // The nearest edges with a strip above on either side, and where
        // they stand at the crossing's height.
        Edge* prev = e0->prev;
        while (prev && !prev->out[kAbove])
            prev = prev->prev;
        Edge* next = e1->next;
        while (next && !next->out[kAbove])
            next = next->next;
        // dx is the change in x per unit of y: an edge from (2,0) with dx 0.5 stands at x 4 when
        // iy is 4.
        const double px = prev ? prev->botX + prev->dx * (iy - prev->botY) : 0;
        const double nx = next ? next->botX + next->dx * (iy - next->botY) : 0;
        switch (cls) {
        case kExternalMin:
            start(e1, ix, iy);
            e0->out[kAbove] = e1->out[kAbove];
            break;
        case kExternalRight:
            if (p) {
                // A bend on one side needs a vertex at the same height on the other, so the left
                // edge gets one at px. The strip then passes from e0 to e1, which bounds it above
                // the crossing.
                vertex(prev, kAbove, kLeft, px, iy);
                vertex(e0, kAbove, kRight, ix, iy);
                e1->out[kAbove] = e0->out[kAbove];
                e0->out[kAbove] = nullptr;
            }
            break;
        case kExternalLeft:
            if (q) {
                vertex(e1, kAbove, kLeft, ix, iy);
                vertex(next, kAbove, kRight, nx, iy);
                e0->out[kAbove] = e1->out[kAbove];
                e1->out[kAbove] = nullptr;
            }
            break;
        case kExternalMax:
            if (p && q) {
                vertex(e0, kAbove, kLeft, ix, iy);
                e0->out[kAbove] = nullptr;
                e1->out[kAbove] = nullptr;
            }
            break;
        case kInternalMin:
            // One strip splits in two around a hole. The old strip is levelled off at iy on both
            // sides, then prev and e1 share a new one and e0 and next another, since e1 lies left
            // of e0 above the crossing.
            vertex(prev, kAbove, kLeft, px, iy);
            vertex(next, kAbove, kRight, nx, iy);
            start(prev, px, iy);
            e1->out[kAbove] = prev ? prev->out[kAbove] : nullptr;
            vertex(e1, kAbove, kRight, ix, iy);
            start(e0, ix, iy);
            if (next)
                next->out[kAbove] = e0->out[kAbove];
            vertex(next, kAbove, kRight, nx, iy);
            break;
        case kInternalLeft:
            if (p) {
                vertex(e0, kAbove, kLeft, ix, iy);
                vertex(next, kAbove, kRight, nx, iy);
                e1->out[kAbove] = e0->out[kAbove];
                e0->out[kAbove] = nullptr;
            }
            break;
        case kInternalRight:
            if (q) {
                vertex(e1, kAbove, kRight, ix, iy);
                vertex(prev, kAbove, kLeft, px, iy);
                e0->out[kAbove] = e1->out[kAbove];
                e1->out[kAbove] = nullptr;
            }
            break;
        case kInternalMax:
            if (p && q) {
                vertex(e0, kAbove, kRight, ix, iy);
                vertex(e1, kAbove, kLeft, ix, iy);
                e0->out[kAbove] = nullptr;
                e1->out[kAbove] = nullptr;
                vertex(prev, kAbove, kLeft, px, iy);
                start(prev, px, iy);
                // Order matters for next: this call ends its old strip, the assignment below hands
                // it the one just started on prev, and the same call again then puts the first
                // right vertex on that new strip.
                vertex(next, kAbove, kRight, nx, iy);
                if (next)
                    next->out[kAbove] = prev ? prev->out[kAbove] : nullptr;
                vertex(next, kAbove, kRight, nx, iy);
            }
            break;
        case kInternalMaxMin:
            if (p && q) {
                vertex(e0, kAbove, kRight, ix, iy);
                vertex(e1, kAbove, kLeft, ix, iy);
                vertex(prev, kAbove, kLeft, px, iy);
                start(prev, px, iy);
                vertex(next, kAbove, kRight, nx, iy);
                e1->out[kAbove] = prev ? prev->out[kAbove] : nullptr;
                vertex(e1, kAbove, kRight, ix, iy);
                start(e0, ix, iy);
                if (next)
                    next->out[kAbove] = e0->out[kAbove];
                vertex(next, kAbove, kRight, nx, iy);
            }
            break;
        case kExternalMaxMin:
            if (p && q) {
                vertex(e0, kAbove, kLeft, ix, iy);
                start(e1, ix, iy);
                e0->out[kAbove] = e1->out[kAbove];
            }
            break;
        default:
            break;
        }
    }

    void write(gpc_strip_set* result)
    {
        std::vector<Shape*> kept;
        for (Shape& s : t.shapes) {
            // Fewer than three vertices make no triangle.
            if (s.active > 2)
                kept.push_back(&s);
        }
        gpc_strip_set built;
        if (!kept.empty()) {
            try {
                // The parentheses clear the new contours, so if a later allocation fails, the
                // cleanup meets no stray pointers in strips not yet filled.
                built.strips = new gpc_contour[kept.size()]();
                built.strip_count = qint32(kept.size());
                for (std::size_t i = 0; i < kept.size(); ++i) {
                    Shape* s = kept[i];
                    gpc_contour& strip = built.strips[i];
                    strip.vertices = new gpc_point[std::size_t(s->active)]();
                    strip.vertex_count = s->active;
                    qint32 v = 0;
                    OutVertex* left = s->first[kLeft];
                    OutVertex* right = s->first[kRight];
                    // Taking left and right in turn makes each run of three neighbours a triangle:
                    // L0, R0, L1, R1 gives L0 R0 L1 and R0 L1 R1. When one chain runs out, the
                    // rest of the other follows.
                    while ((left || right) && v < s->active) {
                        if (left) {
                            strip.vertices[v].x = left->x;
                            strip.vertices[v++].y = left->y;
                            left = left->next;
                        }
                        if (right && v < s->active) {
                            strip.vertices[v].x = right->x;
                            strip.vertices[v++].y = right->y;
                            right = right->next;
                        }
                    }
                }
            } catch (const std::bad_alloc&) {
                gpc_free_tristrip(&built);
                throw;
            }
        }
        *result = built;
    }

private:
    // Before a left edge's strip is closed at this boundary, its x here.
    void closeLeft(double yb)
    {
        if (cft != kLeftEdge || !cf)
            return;
        // If cf begins at this height, the kLeftEdge case has already added this vertex.
        if (cf->botY != yb)
            vertex(cf, kBelow, kLeft, cf->xb, yb);
        start(cf, cf->xb, yb);
    }

    void start(Edge* e, double x, double y)
    {
        if (!e)
            return;
        // Edges keep plain pointers to shapes, so the container must not move its elements as it
        // grows. Only the left chain gets a vertex here; the right one stays empty until vertex is
        // called for it.
        t.shapes.emplace_back();
        Shape* s = &t.shapes.back();
        s->proxy = s;
        s->first[kLeft] = s->last[kLeft] = newVertex(t, x, y, nullptr);
        e->out[kAbove] = s;
    }

    void vertex(Edge* e, int where, int chain, double x, double y)
    {
        // A missing edge or strip is skipped quietly, which lets crossing pass prev and next
        // without checking them for null.
        if (!e || !e->out[where])
            return;
        Shape* s = e->out[where];
        OutVertex* v = newVertex(t, x, y, nullptr);
        if (s->last[chain])
            s->last[chain]->next = v;
        else
            s->first[chain] = v;
        s->last[chain] = v;
        ++s->active;
    }

    Tables& t;
    Edge* cf = nullptr;
    int cft = 0;
};

} // namespace

// Returns false only when memory runs out; a result with nothing in it is an empty set and true.
// What result held before is overwritten in all cases.
bool gpc_tristrip_clip(gpc_operation op, gpc_polygon* subject, gpc_polygon* clip, gpc_strip_set* result)
{
    try {
        Tables tables;
        if (!buildTables(op, subject, clip, tables)) {
            *result = gpc_strip_set();
            return true;
        }
        StripOutput output(tables);
        sweep(op, tables, output);
        output.write(result);
        return true;
    } catch (const std::bad_alloc&) {
        *result = gpc_strip_set();
        return false;
    }
}

bool gpc_polygon_to_tristrip(gpc_polygon* polygon, gpc_strip_set* result)
{
    // Subtracting a polygon without contours leaves the input's own area, so the clipper does the
    // splitting into strips.
    gpc_polygon empty;
    return gpc_tristrip_clip(gpc_difference, polygon, &empty, result);
}
