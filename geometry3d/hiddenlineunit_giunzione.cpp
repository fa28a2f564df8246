// Helpers of the joining of visible pieces into faces: pieces in one plane
// and one colour, their shared edges, T-junctions across the list, the union
// of a connected group and the cleaning of drawing-plane polygons.
#include "geometry3d/hiddenlineunit.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <functional>
#include <vector>

#include "core/tracce.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlinekernel.h"

namespace {

// A gap of more than 1 along one axis is enough to part two boxes. With a->max_z = 5, a box b
// starting at 6 still counts as near, one starting at 6.5 does not. It is a cheap filter ahead of
// the exact tests.
bool boxesApart(const gpc_polygon* a, const gpc_polygon* b)
{
    return a->min_z - 1 > b->max_z || b->min_z > a->max_z + 1 || a->min_x - 1 > b->max_x || b->min_x > a->max_x + 1
           || a->min_y - 1 > b->max_y || b->min_y > a->max_y + 1;
}

// The polygon is down to one contour of fewer than three vertices.
bool collapsed(const gpc_polygon* p)
{
    return p->contour_count == 1 && p->contours[0].vertex_count < 3;
}

// The area of the corner as seen on the drawing plane: the vertices are copied and their z set to
// 0, so the contour itself is untouched. The sign that comes from the direction of travel is
// dropped.
double cornerArea(const gpc_contour& c, int a, int b, int d)
{
    gpc_point corner[3] = {c.vertices[a], c.vertices[b], c.vertices[d]};
    for (gpc_point& q : corner)
        q.z = 0;
    gpc_contour triangle;
    triangle.vertex_count = 3;
    triangle.vertices = corner;
    return std::fabs(calculateAreaCountour(&triangle));
}

} // namespace

// Compares the tilt of the two view planes and the exact colour. The planes' offsets take no part,
// so whether the pieces meet in space is left to verifyAdjacent.
bool testSamePlane(const gpc_polygon* a, const gpc_polygon* b)
{
    double n1[3] = {a->view_plane.a, a->view_plane.b, a->view_plane.c};
    double n2[3] = {b->view_plane.a, b->view_plane.b, b->view_plane.c};
    vectorNormalize(n1, n1);
    vectorNormalize(n2, n2);
    // The absolute value makes opposite normals match: (0, 0, 1) and (0, 0, -1) give 1, an angle
    // of 0.
    const double x = std::fabs(n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2]);
    // Rounding can bring the product slightly above 1, where acos gives no number and the
    // comparison below would fail for equal planes.
    const double angle = x > 1 ? 0 : std::acos(x) * 180 / 3.1415926535898;
    return angle <= getAngleUnion() && a->red == b->red && a->green == b->green && a->blue == b->blue
           && a->alpha == b->alpha;
}

// Looks for a point just beyond edge i-j of a, inside the neighbour b. It goes square to the edge
// from its middle, finds the nearest crossing with b's edges on each side, and stops at 0.9 of the
// way. The outputs are written only when true is returned.
bool expandPolygon(const gpc_polygon* a, const gpc_polygon* b, int contourOfA, int i, int j, double* x, double* y,
                   double* z, int contourOfB)
{
    const gpc_point& pi = a->contours[contourOfA].vertices[i];
    const gpc_point& pj = a->contours[contourOfA].vertices[j];
    const double mx = (pi.x + pj.x) / 2, my = (pi.y + pj.y) / 2;
    // The direction is as long as the edge, so t counts in edge lengths. For the edge (0, 0)-(4,
    // 0) the middle is (2, 0) and the direction (0, -4); an edge of b along y = -2 gives t = 0.5,
    // and the point tried is (2, -1.8).
    const double dx = pj.y - pi.y, dy = -(pj.x - pi.x);
    double tpos = 1e20, tneg = -1e20;
    for (int c = 0; c < b->contour_count; ++c) {
        const gpc_contour& contour = b->contours[c];
        const int count = contour.vertex_count;
        for (int m = count; m >= 1; --m) {
            const gpc_point& v = contour.vertices[m - 1];
            const gpc_point& w = contour.vertices[m % count];
            const double ex = w.x - v.x, ey = w.y - v.y;
            const double den = dx * ey - dy * ex;
            // Edges almost parallel to the direction have no usable crossing and would divide by
            // nearly zero.
            if (std::fabs(den) <= 1e-4)
                continue;
            const double t = ((my - v.y) * ex - (mx - v.x) * ey) / den;
            // Crossings within 0.01 are those of the shared edge itself, at t near 0. The crossing
            // is taken with the edge's whole line, not just the part between its ends, so the
            // inside tests below have the last word.
            if (t > 0.01 && t < tpos)
                tpos = t;
            if (t < -0.01 && t > tneg)
                tneg = t;
        }
    }
    const plane& pl = a->plane;
    // A piece seen edge-on has no depth to give the point.
    if (std::fabs(pl.c) < 1e-12)
        return false;
    // A side without a crossing still holds 1e20 or -1e20; its point falls far outside b and is
    // turned down. The depth comes from a's own plane, so a stays flat when the point is added to
    // it.
    for (double t : {tpos, tneg}) {
        const double px = mx + 0.9 * t * dx, py = my + 0.9 * t * dy;
        if (insideCountur(&b->contours[contourOfB], px, py) && !insideCountur(&a->contours[contourOfA], px, py)) {
            *x = px;
            *y = py;
            *z = -(pl.a * px + pl.b * py + pl.d) / pl.c;
            return true;
        }
    }
    return false;
}

// Finds the edges of a that overlap an edge of b in space and clears the flag on both, which makes
// drawFaces paint them as seams. With fix, a is also stretched across each such edge into b, so
// the two pieces overlap instead of merely touching.
bool HiddenLineUnit::verifyAdjacent(gpc_polygon* a, gpc_polygon* b, bool fix, const Documento* document)
{
    if (boxesApart(a, b))
        return false;
    bool adjacent = false;
    for (int c = 0; c < a->contour_count; ++c) {
        // Going backwards lets a vertex be added without disturbing the edges still to come. With
        // 4 vertices, m = 4 tests edge 3-0 and a new vertex goes to index 4; m = 3 then still
        // tests edge 2-3.
        for (int m = a->contours[c].vertex_count; m >= 1; --m) {
            const int count = a->contours[c].vertex_count;
            const gpc_point p = a->contours[c].vertices[m - 1];
            const gpc_point q = a->contours[c].vertices[m % count];
            int bc = 0, bv = 0;
            if (!overlapPoligons3D(p.x, p.y, p.z, q.x, q.y, q.z, b, &bc, &bv, depthDocument(document)))
                continue;
            a->contours[c].vertices[m - 1].edge_flag = 0;
            b->contours[bc].vertices[bv].edge_flag = 0;
            adjacent = true;
            if (!fix)
                continue;
            double x = 0, y = 0, z = 0;
            // Finding no point is not an error: the pair stays adjacent with its flags cleared,
            // and the failure is only counted.
            if (!expandPolygon(a, b, c, m - 1, m % count, &x, &y, &z, bc)) {
                ++failAdj;
                continue;
            }
            // Between the edge's ends; the closing edge takes it at the end
            // of the contour, so the vertices still to walk keep their places.
            hiddenLineAllocation();
            if (!gpc_add_vertex(a, c, m, x, y, z))
                throw std::bad_alloc();
        }
    }
    return adjacent;
}

// Cleans the pieces, then offers the vertices of each piece to its neighbours as T-junctions, so
// that an edge facing two shorter ones gets their common vertex.
void HiddenLineUnit::checkPolygons(const Documento* document)
{
    if (removeOK != 1 || !pListPolDraw || nPolDraw <= 0)
        return;
    for (qint32 i = 0; i < nPolDraw; ++i) {
        pListPolDraw[i].degenerate = 0;
        cleanPolygon(&pListPolDraw[i], depthDocument(document));
    }
    // The pairs whose boxes come within 1 of each other, found through a
    // grid of cells as large as the largest piece, each piece in the cell
    // of its lower corner, instead of through every pair; each piece still
    // meets its neighbours in the order of the list.
    double widest = 0, tallest = 0;
    for (qint32 i = 0; i < nPolDraw; ++i) {
        widest = std::max(widest, pListPolDraw[i].max_x - pListPolDraw[i].min_x);
        tallest = std::max(tallest, pListPolDraw[i].max_y - pListPolDraw[i].min_y);
    }
    // The added 1 keeps the cell size above zero even when the boxes have no extent.
    const double cellW = widest + 1, cellH = tallest + 1;
    const auto column = [&](double x) { return qint64(std::floor(x / cellW)); };
    const auto row = [&](double y) { return qint64(std::floor(y / cellH)); };
    std::unordered_map<qint64, std::vector<qint32>> cells;
    // Rows stay within about a million of zero, well under half the factor, so two different cells
    // in reach cannot share a key: column 1, row -5 gives 4000032.
    const auto key = [](qint64 c, qint64 r) { return c * 4000037LL + r; };
    bool finite = std::isfinite(cellW) && std::isfinite(cellH);
    for (qint32 i = 0; finite && i < nPolDraw; ++i) {
        const gpc_polygon& q = pListPolDraw[i];
        // One piece that is not finite or lies too far out switches the grid off for the whole
        // list, since it could not be filed and would be missed as a neighbour.
        finite = std::isfinite(q.min_x) && std::isfinite(q.min_y) && std::fabs(q.min_x / cellW) < 1e6
                 && std::fabs(q.min_y / cellH) < 1e6;
        if (finite)
            cells[key(column(q.min_x), row(q.min_y))].push_back(i);
    }
    std::vector<qint32> near;
    for (qint32 j = 0; j < nPolDraw; ++j) {
        const gpc_polygon& piece = pListPolDraw[j];
        near.clear();
        if (finite) {
            // A neighbour within 1 has its lower corner at most widest + 1 to the left of this
            // piece. With widest = 4 the cells are 5 wide, and a piece from 10 to 14 searches from
            // 5 to 15, columns 1 to 3.
            for (qint64 c = column(piece.min_x - 1 - widest); c <= column(piece.max_x + 1); ++c)
                for (qint64 r = row(piece.min_y - 1 - tallest); r <= row(piece.max_y + 1); ++r) {
                    const auto found = cells.find(key(c, r));
                    if (found != cells.end())
                        near.insert(near.end(), found->second.begin(), found->second.end());
                }
            // The cells yield pieces grouped by cell; sorting the indices brings back list order,
            // on which the order of the added vertices depends.
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
        } else {
            // Boxes out of any grid's reach: every pair, as they come.
            for (qint32 k = 0; k < nPolDraw; ++k)
                near.push_back(k);
        }
        for (qint32 k : near) {
            gpc_polygon* from = &pListPolDraw[j];
            gpc_polygon* to = &pListPolDraw[k];
            if (j == k || boxesApart(from, to))
                continue;
            // Vertices pass from this piece to its neighbour here, and the other way when the
            // outer loop reaches the neighbour. Contours marked as holes offer none.
            for (int c = 0; c < from->contour_count; ++c) {
                if (from->holes && from->holes[c])
                    continue;
                for (int v = 0; v < from->contours[c].vertex_count; ++v) {
                    const gpc_point q = from->contours[c].vertices[v];
                    if (!addTjunction(q.x, q.y, q.z, to, depthDocument(document)))
                        throw std::bad_alloc();
                }
            }
        }
    }
}

// The first piece of a group is copied and so gives the result its header; the later ones are
// united with it. The flag behind first must be nonzero when a group starts and is cleared here.
void HiddenLineUnit::uniscePezzo(gpc_polygon* joined, gpc_polygon* piece, short* first)
{
    hiddenLineAllocation();
    if (*first) {
        if (!copyPol(joined, piece))
            throw std::bad_alloc();
        *first = 0;
        return;
    }
    // The clipper works on a copy, so the listed piece stays as it was. Zeroing comes first so
    // that freeing is valid even if copyPol fails halfway.
    gpc_polygon copy;
    zeroPol(&copy);
    if (!copyPol(&copy, piece)) {
        gpc_free_polygon(&copy);
        throw std::bad_alloc();
    }
    // The clipper leaves the result's header, colour and planes included.
    if (!copy.degenerate) {
        const bool united = gpc_polygon_clip(gpc_union, joined, &copy, joined);
        // Freed before the result is checked, so that the throw does not leak the copy.
        gpc_free_polygon(&copy);
        if (!united)
            throw std::bad_alloc();
    }
}

void HiddenLineUnit::unionintoSmall(int index, short* first)
{
    // The count is not advanced here, so the pieces of one group gather in the same slot.
    uniscePezzo(&pListPolDrawSmall[nPolDrawSmall], &pListPolDraw[index], first);
}

// Calls unisci once for each piece reachable from index, the start first. A piece is reached from
// one already joined, so each new piece borders on the shape built so far. With lists 0: {1, 2}
// and 1: {0, 2} the order is 0, 1, 2.
void visitaGruppo(int index, StructLista** neighbours, short* visited, const std::function<void(int)>& unisci)
{
    // Depth first as a recursion would go, on a stack of its own: a wall of
    // ten thousand pieces would otherwise run deep.
    std::vector<StructLista**> stack;
    unisci(index);
    visited[index] = 1;
    stack.push_back(&neighbours[index]);
    while (!stack.empty()) {
        // Each stack entry remembers where the walk through that piece's list stopped. A negative
        // value means the list has ended, and the walk goes back to the piece before.
        StructLista** link = stack.back();
        const qint32 next = GetIteratorLista(&link);
        if (next < 0) {
            stack.pop_back();
            continue;
        }
        // The advanced position must be stored before the push; otherwise the same neighbour would
        // be read again on return, and the loop would not end.
        stack.back() = link;
        if (visited[next])
            continue;
        unisci(next);
        visited[next] = 1;
        stack.push_back(&neighbours[next]);
    }
}

void HiddenLineUnit::vProf(int index, StructLista** neighbours, short* visited, short* first)
{
    visitaGruppo(index, neighbours, visited, [this, first](int i) { unionintoSmall(i, first); });
}

// Three passes over a polygon on the drawing plane: corners of almost no area, spikes, and doubled
// points. z takes no part. As soon as a single remaining contour has fewer than three vertices,
// the polygon is marked degenerate and the work stops.
void cleanPolygon2D(gpc_polygon* p)
{
    if (p->contour_count == 1 && p->contours[0].vertex_count <= 2) {
        p->degenerate = 1;
        qCDebug(lcTraccia) << "error1";
        return;
    }
    const double minArea = getMinValue();
    const double tx = gettolUnionX(), ty = gettolUnionY();

    for (int c = 0; c < p->contour_count; ++c) {
        for (int b = p->contours[c].vertex_count; b >= 1; --b) {
            const int count = p->contours[c].vertex_count;
            if (count < 3 || b > count)
                break;
            // Tests the corner at b % count between its two neighbours and removes that middle
            // vertex. With 4 vertices, b = 4 looks at 3, 0 and 1 and may remove 0.
            if (cornerArea(p->contours[c], b - 1, b % count, (b + 1) % count) < minArea) {
                qCDebug(lcTraccia) << "minscarto";
                gpc_remove_vertex(p, c, b % count);
            }
            if (collapsed(p)) {
                p->degenerate = 1;
                qCDebug(lcTraccia) << "errore su minscarto";
                return;
            }
        }
    }

    for (int c = 0; c < p->contour_count; ++c) {
        for (int b = p->contours[c].vertex_count; b >= 1; --b) {
            const int count = p->contours[c].vertex_count;
            if (count < 3)
                break;
            // A step can remove two vertices while b goes down by one: from 5 vertices at b = 5, 3
            // are left and b becomes 4, so it is brought back to 3.
            if (b > count)
                b = count;
            const gpc_point& before = p->contours[c].vertices[b - 1];
            const gpc_point& after = p->contours[c].vertices[(b + 1) % count];
            // When the vertices on both sides of the tip coincide, the outline runs out and
            // straight back. The tip goes, and with it one of the two equal points, which would
            // otherwise stay as a double.
            if (std::fabs(before.x - after.x) < tx && std::fabs(before.y - after.y) < ty) {
                qCDebug(lcTraccia) << "Tscarto";
                const int tip = b % count;
                gpc_remove_vertex(p, c, tip);
                // With the tip at 0 the vertex before it is now the last.
                gpc_remove_vertex(p, c, tip == 0 ? p->contours[c].vertex_count - 1 : b - 1);
            }
            if (collapsed(p)) {
                p->degenerate = 1;
                return;
            }
        }
    }

    for (int c = 0; c < p->contour_count; ++c) {
        // Backwards again, so that a removal does not shift the pairs still to test. Of two
        // neighbours that coincide in both x and y, the earlier one is removed.
        for (int j = p->contours[c].vertex_count - 2; j >= 0; --j) {
            const gpc_contour& contour = p->contours[c];
            if (j + 1 >= contour.vertex_count)
                continue;
            const gpc_point& u = contour.vertices[j + 1];
            const gpc_point& v = contour.vertices[j];
            if (std::fabs(u.x - v.x) < tx && std::fabs(u.y - v.y) < ty) {
                qCDebug(lcTraccia) << "doppi punti scarto";
                gpc_remove_vertex(p, c, j);
            }
            if (collapsed(p)) {
                p->degenerate = 1;
                return;
            }
        }
    }
}
