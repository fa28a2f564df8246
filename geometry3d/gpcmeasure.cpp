/*
 * Measures and edits gpc_polygon contours. The inside tests count the edges cut by a ray and take
 * the parity, while the area and winding functions share one signed sum. The filters first copy
 * the contours that are large enough and change the caller's polygon only when that copy is done
 * or has failed. Loops over edges wrap from the last vertex to the first, so a contour need not
 * repeat its first point.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "geometry3d/gpc.h"

namespace {

constexpr double kNear = 1e-4;

// The crossing rule for one edge: does the ray from (x, y) towards +x, or
// rather the part of it left of the edge, cut it.
bool crosses(const gpc_point& a, const gpc_point& b, double x, double y)
{
    // The height range is half open, so a vertex shared by two climbing edges counts once: with
    // edges from y 0 to 5 and from 5 to 10, a ray at y 5 cuts only the first. A point on the edge
    // counts as cutting it: for (0,0) to (10,10) at y 5, x 5 passes and x 6 does not.
    return y > std::min(a.y, b.y) && y <= std::max(a.y, b.y) && a.y != b.y && x <= std::max(a.x, b.x)
           && (a.x == b.x || x <= a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
}

int crossings(const gpc_contour& c, double x, double y)
{
    int count = 0;
    for (qint32 i = 0; i < c.vertex_count; ++i)
        count += crosses(c.vertices[i], c.vertices[(i + 1) % c.vertex_count], x, y);
    return count;
}

double signedArea(const gpc_contour& c)
{
    // Positive for counterclockwise order with y pointing up. The square (0,0), (2,0), (2,2),
    // (0,2) adds 0 + 4 + 4 + 0 and gives 4; listed backwards it gives -4.
    double sum = 0;
    for (qint32 i = 0; i < c.vertex_count; ++i) {
        const gpc_point& a = c.vertices[i];
        const gpc_point& b = c.vertices[(i + 1) % c.vertex_count];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2;
}

// Within kNear of the line through a and b; an edge shorter than kNear
// both ways has no line.
bool nearLine(const gpc_point& a, const gpc_point& b, double x, double y)
{
    if (std::fabs(b.x - a.x) < kNear && std::fabs(b.y - a.y) < kNear)
        return false;
    // The cross product over the edge length is the distance to the line; the test above keeps
    // length from being zero.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return std::fabs((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / length < kNear;
}

} // namespace

// Parity runs over all contours together, so a contour inside another acts as a hole whatever its
// hole flag says. For the unit square at y 0.5, x 0 cuts two sides and is outside, x 1 cuts one
// and is inside.
int insidePolygon(const gpc_polygon* p, double x, double y)
{
    int count = 0;
    for (qint32 c = 0; c < p->contour_count; ++c)
        count += crossings(p->contours[c], x, y);
    return count % 2;
}

int insidePolygond(const gpc_polygon* p, double x, double y)
{
    return insidePolygon(p, x, y);
}

int insideCountur(const gpc_contour* c, double x, double y)
{
    return crossings(*c, x, y) % 2;
}

int insideCounturd(const gpc_contour* c, double x, double y)
{
    int count = 0;
    for (qint32 i = 0; i < c->vertex_count; ++i) {
        const gpc_point& a = c->vertices[i];
        const gpc_point& b = c->vertices[(i + 1) % c->vertex_count];
        if (nearLine(a, b, x, y))
            return 0;
        count += crosses(a, b, x, y);
    }
    return count % 2;
}

qint16 verifyPoint(double x1, double y1, double x2, double y2, double x, double y)
{
    gpc_point a;
    a.x = x1;
    a.y = y1;
    gpc_point b;
    b.x = x2;
    b.y = y2;
    return nearLine(a, b, x, y) ? 1 : 0;
}

qint16 isClockwiseContour(const gpc_contour* c)
{
    // A contour of zero area also gives 1.
    return signedArea(*c) < 0 ? -1 : 1;
}

qint16 isClockwise(const gpc_polygon* p)
{
    return isClockwiseContour(&p->contours[0]);
}

double calculateAreaCountour(const gpc_contour* c)
{
    return std::fabs(signedArea(*c));
}

// Signed areas are added before the absolute value is taken, so a hole wound against its outer
// contour is subtracted: 100 and -20 give 80.
double calculateArea(const gpc_polygon* p)
{
    double sum = 0;
    for (qint32 c = 0; c < p->contour_count; ++c)
        sum += signedArea(p->contours[c]);
    return std::fabs(sum);
}

namespace {

// The contours that reach minArea, in their order, into a polygon of
// their own; false when an allocation fails (nothing is left built).
bool keptContours(const gpc_polygon* p, double minArea, gpc_polygon* kept)
{
    for (qint32 c = 0; c < p->contour_count; ++c) {
        if (calculateAreaCountour(&p->contours[c]) < minArea)
            continue;
        if (!gpc_add_contour(kept, &p->contours[c], p->holes ? p->holes[c] : 0))
            return false;
    }
    return true;
}

void dropped(gpc_polygon* p)
{
    gpc_free_polygon(p);
    p->degenerate = 1;
}

} // namespace

// Works in place and returns the number of contours left. If none is large enough, degenerate is
// set but the old contours stay in p; a failed allocation frees them too.
int filterPolygon1(gpc_polygon* p, double minArea)
{
    if (p->contour_count <= 0) {
        p->degenerate = 1;
        return 0;
    }
    if (p->contour_count == 1) {
        if (calculateAreaCountour(&p->contours[0]) >= minArea)
            return 1;
        p->degenerate = 1;
        return 0;
    }
    gpc_polygon kept;
    if (!keptContours(p, minArea, &kept)) {
        dropped(p);
        return 0;
    }
    if (kept.contour_count == 0) {
        p->degenerate = 1;
        return 0;
    }
    // The old arrays must be released before their pointers are overwritten; p then takes over
    // those of kept.
    gpc_free_polygon(p);
    p->contour_count = kept.contour_count;
    p->holes = kept.holes;
    p->contours = kept.contours;
    return p->contour_count;
}

int filterPolygon(gpc_polygon*& p, double minArea)
{
    if (p->contour_count <= 0)
        return 0;
    if (p->contour_count == 1)
        return calculateAreaCountour(&p->contours[0]) >= minArea ? 1 : 0;
    gpc_polygon* fresh = new (std::nothrow) gpc_polygon;
    if (!fresh) {
        dropped(p);
        return 0;
    }
    *fresh = *p;
    // The copy brought over the other fields. The array fields are cleared so that adding contours
    // to fresh cannot touch the arrays p still uses.
    fresh->contour_count = 0;
    fresh->holes = nullptr;
    fresh->contours = nullptr;
    if (!keptContours(p, minArea, fresh)) {
        delete fresh;
        dropped(p);
        return 0;
    }
    if (fresh->contour_count == 0) {
        delete fresh;
        return 0;
    }
    gpc_free_polygon(p);
    p = fresh;
    return p->contour_count;
}

int countCounturNoHole(const gpc_polygon* p)
{
    int count = 0;
    for (qint32 c = 0; c < p->contour_count; ++c)
        count += !(p->holes && p->holes[c]);
    return count;
}

int getTotPunti(const gpc_polygon* p)
{
    int count = 0;
    for (qint32 c = 0; c < p->contour_count; ++c)
        count += p->contours[c].vertex_count;
    return count;
}

void zeroPol(gpc_polygon* p)
{
    *p = gpc_polygon();
    p->tag = 0;
    p->alpha = 1;
}

// position runs from 0 to vertex_count, which appends: N at 1 in A, B, C gives A, N, B, C. A
// failed allocation frees the whole polygon, not just this contour.
bool gpc_add_vertex(gpc_polygon* p, int contour, int position, double x, double y, double z)
{
    gpc_contour& c = p->contours[contour];
    gpc_point* grown = new (std::nothrow) gpc_point[std::size_t(c.vertex_count) + 1];
    if (!grown) {
        gpc_free_polygon(p);
        return false;
    }
    for (int v = 0; v < position; ++v)
        grown[v] = c.vertices[v];
    grown[position].x = x;
    grown[position].y = y;
    grown[position].z = z;
    grown[position].edge_flag = 1;
    for (int v = position; v < c.vertex_count; ++v)
        grown[v + 1] = c.vertices[v];
    delete[] c.vertices;
    c.vertices = grown;
    ++c.vertex_count;
    return true;
}

void gpc_remove_vertex(gpc_polygon* p, int contour, int vertex)
{
    gpc_contour& c = p->contours[contour];
    if (vertex >= c.vertex_count) {
        std::fputs("Indice errato ", stdout);
        return;
    }
    for (int v = vertex; v + 1 < c.vertex_count; ++v)
        c.vertices[v] = c.vertices[v + 1];
    // The array keeps its size and only the count drops, which is enough when the last vertex
    // goes.
    --c.vertex_count;
}
