/*
 * Plane, vector, box and 4x4 matrix arithmetic for the hidden-line code. A face's plane comes from
 * its first contour: setPlaneToPol checks that the contour spans a plane and setPlaneToPol1
 * computes it with a unit normal, so that evalPlane then gives a signed distance. Trouble is
 * reported through a polygon's degenerate mark or a false result rather than by stopping, so
 * callers have to look at these.
 */
#include "geometry3d/hiddenlinekernel.h"

#include <cmath>

#include "core/tracce.h"
#include "geometry3d/hiddenlineunit.h"

namespace {

constexpr double kTiny = 1e-7;

void difference(const gpc_point& a, const gpc_point& b, double out[3])
{
    out[0] = a.x - b.x;
    out[1] = a.y - b.y;
    out[2] = a.z - b.z;
}

double length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// The quotient of a plane's missing coordinate, refused for a coefficient
// too small to divide by.
double solved(double numerator, double coefficient, qint16* degenerate, const char* which)
{
    // A refused division returns 0, which is also a valid coordinate; only the degenerate flag,
    // when the caller passes one, tells them apart.
    if (std::fabs(coefficient) < kTiny) {
        qCDebug(lcTraccia) << "hidden lines: plane without" << which << "coefficient";
        if (degenerate)
            *degenerate = 1;
        return 0;
    }
    return -numerator / coefficient;
}

} // namespace

void setPlaneToPol(gpc_polygon* p)
{
    if (!p->contours || p->contour_count < 1) {
        qCDebug(lcTraccia) << "hidden lines: face without contours" << p->sequence;
        p->degenerate = 1;
        return;
    }
    const gpc_contour& c = p->contours[0];
    const int n = c.vertex_count;
    const gpc_point* v = c.vertices;
    // Looks for the first vertex apart from vertex 0, then for a later one off the line through
    // both. For (0,0,0), (0,0,0), (1,0,0), (1,1,0) it stops at i = 2, and the last vertex gives a
    // cross product of length 1. With fewer than three vertices the loop does not run and the face
    // is degenerate.
    int i = 1;
    for (; i <= n - 2; ++i) {
        if (std::fabs(v[i].x - v[0].x) > kTiny || std::fabs(v[i].y - v[0].y) > kTiny
            || std::fabs(v[i].z - v[0].z) > kTiny)
            break;
    }
    if (i > n - 2) {
        p->degenerate = 1;
        return;
    }
    double u[3];
    difference(v[0], v[i], u);
    vectorNormalize(u, u);
    for (int k = i; k <= n - 2; ++k) {
        double w[3];
        difference(v[k + 1], v[i], w);
        // The returned length is the one before scaling, so a vertex equal to v[i] is skipped.
        if (vectorNormalize(w, w) <= kTiny)
            continue;
        double cross[3];
        crossProduct(u, w, cross);
        // Both vectors have unit length, so this length is the sine of the angle between them and
        // does not depend on the size of the face.
        if (length(cross) > kTiny) {
            setPlaneToPol1(p);
            p->degenerate = 0;
            return;
        }
    }
    p->degenerate = 1;
}

// Newell's method: every edge adds to the normal, so collinear or slightly uneven vertices do no
// harm. The first contour must exist. A counterclockwise unit square at z = 3 sums to nz = 2,
// twice its area, giving the normal (0,0,1); the reverse order flips it.
void setPlaneToPol1(gpc_polygon* p)
{
    const gpc_contour& c = p->contours[0];
    const int n = c.vertex_count;
    double nx = 0, ny = 0, nz = 0, sx = 0, sy = 0, sz = 0;
    for (int i = 0; i < n; ++i) {
        const gpc_point& a = c.vertices[i];
        const gpc_point& b = c.vertices[(i + 1) % n];
        nx += (b.z + a.z) * (a.y - b.y);
        ny += (b.x + a.x) * (a.z - b.z);
        nz += (a.x - b.x) * (a.y + b.y);
        sx += a.x;
        sy += a.y;
        sz += a.z;
    }
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (l == 0 || n == 0) {
        p->degenerate = 1;
        return;
    }
    p->plane.a = nx / l;
    p->plane.b = ny / l;
    p->plane.c = nz / l;
    // The plane is made to pass through the average of the vertices. For that square, d = -(12 *
    // 2) / (4 * 2) = -3.
    p->plane.d = -(sx * nx + sy * ny + sz * nz) / (n * l);
}

// The normal is (p1 - p2) x (p3 - p2), so swapping p1 and p3 flips it. Coincident or collinear
// points answer false and leave result unwritten.
bool makePlaneFromThreePoints(const double p1[3], const double p2[3], const double p3[3], plane* result)
{
    double u[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
    double w[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
    if (vectorNormalize(u, u) <= kTiny || vectorNormalize(w, w) <= kTiny)
        return false;
    double n[3];
    crossProduct(u, w, n);
    if (vectorNormalize(n, n) <= kTiny)
        return false;
    result->a = n[0];
    result->b = n[1];
    result->c = n[2];
    result->d = -(n[0] * p1[0] + n[1] * p1[1] + n[2] * p1[2]);
    return true;
}

double evalPlane(const plane& pl, double x, double y, double z)
{
    return pl.a * x + pl.b * y + pl.c * z + pl.d;
}

bool isPointInPlane(double x, double y, double z, const plane& pl)
{
    // Dividing by the normal's length makes this a true distance even for a plane that was not
    // normalized.
    const double n = std::sqrt(pl.a * pl.a + pl.b * pl.b + pl.c * pl.c);
    if (n == 0)
        return false;
    return std::fabs(evalPlane(pl, x, y, z)) / n < getplanarTol();
}

double xValuePlane(const plane& pl, double y, double z, qint16* degenerate)
{
    return solved(pl.b * y + pl.c * z + pl.d, pl.a, degenerate, "x");
}

double yValuePlane(const plane& pl, double x, double z, qint16* degenerate)
{
    return solved(pl.a * x + pl.c * z + pl.d, pl.b, degenerate, "y");
}

double zValuePlane(const plane& pl, double x, double y, qint16* degenerate)
{
    return solved(pl.a * x + pl.b * y + pl.d, pl.c, degenerate, "z");
}

void makeBoundRectPol(gpc_polygon* p)
{
    // A polygon without vertices keeps this inverted box, which isPossibleIntersection rejects
    // against an ordinary one.
    p->max_x = p->max_y = p->max_z = -1e20;
    p->min_x = p->min_y = p->min_z = 1e20;
    for (int c = 0; c < p->contour_count; ++c) {
        const gpc_contour& contour = p->contours[c];
        for (int v = 0; v < contour.vertex_count; ++v) {
            const gpc_point& q = contour.vertices[v];
            p->max_x = std::max(p->max_x, q.x);
            p->max_y = std::max(p->max_y, q.y);
            p->max_z = std::max(p->max_z, q.z);
            p->min_x = std::min(p->min_x, q.x);
            p->min_y = std::min(p->min_y, q.y);
            p->min_z = std::min(p->min_z, q.z);
        }
    }
}

void crossProduct(const double u[3], const double v[3], double result[3])
{
    // Computed into locals first, so result may be the same array as u or v.
    const double x = u[1] * v[2] - u[2] * v[1];
    const double y = u[2] * v[0] - u[0] * v[2];
    const double z = u[0] * v[1] - u[1] * v[0];
    result[0] = x;
    result[1] = y;
    result[2] = z;
}

double vectorNormalize(const double v[3], double result[3])
{
    const double l = length(v);
    // A zero vector leaves result as it was, so callers must test the returned length before using
    // it.
    if (l == 0)
        return 0;
    const double x = v[0] / l, y = v[1] / l, z = v[2] / l;
    result[0] = x;
    result[1] = y;
    result[2] = z;
    return l;
}

void setIdentity(double m[4][4])
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = i == j ? 1 : 0;
}

// c is written while a and b are still being read, so it must be a separate array.
void dMultMatMat_4x4(const double a[4][4], const double b[4][4], double c[4][4])
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[i][k] * b[k][j];
            c[i][j] = sum;
        }
    }
}

// The vector is a column on the right, unlike the row vectors of Matrix4x4. The result may be v
// itself, since it is copied out last.
void dMultMatVec_4x4(const double m[4][4], const double v[4], double result[4])
{
    double out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3] * v[3];
    for (int i = 0; i < 4; ++i)
        result[i] = out[i];
}

// The normal is kept at its own length: with normal (0,0,2) and point (0,0,3), d is -6 and
// evalPlane at z = 4 gives 2, twice the distance.
plane findPlaneEquation(const float normal[3], const float point[3])
{
    plane pl;
    pl.a = normal[0];
    pl.b = normal[1];
    pl.c = normal[2];
    pl.d = -(double(normal[0]) * point[0] + double(normal[1]) * point[1] + double(normal[2]) * point[2]);
    return pl;
}
