/*
 * Takes away from one face the area that another face hides, and splits a face by a plane.
 * compareFace first rejects pairs by box and by plane, then places the vertices of one face and
 * the eye against the plane of the other, and decides from the two sides whether the occluder
 * hides. Where the faces cut through each other, it copies the occluder and lets decoupe keep the
 * piece on the eye's side. Planes, view planes and boxes have to be set on both faces before
 * compareFace runs; decoupe refreshes the box itself but relies on the polygon's plane.
 */
#include "geometry3d/hiddenlinecompare.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "core/tracce.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"

namespace {

constexpr double kSide = 1e-7;
constexpr double kEyeSide = 0.1;
constexpr double kSamePlane = 0.1;
constexpr double kSplit = DBL_EPSILON;
constexpr double kQuadMargin = 10.0;
// Compared with the squared length of a cross product of unit vectors, so it stands for a length
// of about 2.2e-15.
constexpr double kParallel = 4.930380657631324e-30;
constexpr double kSolvable = 1e-7;

// Both flags stay false when every vertex is within the tolerance, and also for a polygon with no
// vertices; both are true when the polygon straddles the plane.
struct Sides
{
    bool negative = false;
    bool positive = false;
};

Sides sidesOf(const gpc_polygon* p, const plane& pl, double tolerance)
{
    Sides s;
    for (int c = 0; c < p->contour_count; ++c) {
        for (int v = 0; v < p->contours[c].vertex_count; ++v) {
            const gpc_point& q = p->contours[c].vertices[v];
            // The value is a distance only when the plane's normal has unit length, so the
            // tolerance scales with the normal.
            const double value = evalPlane(pl, q.x, q.y, q.z);
            s.negative = s.negative || value < -tolerance;
            s.positive = s.positive || value > tolerance;
        }
    }
    return s;
}

// Code 0 covers both "all positive" and "all in the plane", so a caller that must tell them apart
// needs inPlane, which may be null.
int sideCode(const Sides& s, bool* inPlane)
{
    if (inPlane)
        *inPlane = !s.negative && !s.positive;
    if (s.negative && s.positive)
        return 2;
    return s.negative ? 1 : 0;
}

double eyeValue(const plane& pl)
{
    return evalPlane(pl, eye1[0], eye1[1], eye1[2]);
}

// What the eye's side says: +1 subtract, 0 keep, -1 the eye lies in the
// plane. subtractAbove: the occluder hides when the eye's value is above.
int verdict(double eyeValue, bool subtractAbove)
{
    if (eyeValue == kEyeSide) {
        qCDebug(lcTraccia) << "hidden lines: eye in the plane of a face";
        return -1;
    }
    // The eye counts as above only past 0.1: a value of 5 with subtractAbove gives 1, while 0.05
    // counts as below and gives 0, or 1 when subtractAbove is false. Callers subtract only on 1,
    // so -1 and 0 both leave the face whole.
    return (eyeValue > kEyeSide) == subtractAbove ? 1 : 0;
}

// The point is a row vector, so the translation sits in row 3. The division by w matters only for
// a projective matrix; the rotations built here keep w at 1.
void transform(gpc_point& p, const Matrix4x4& m)
{
    const double x = p.x, y = p.y, z = p.z;
    double out[4];
    for (int j = 0; j < 4; ++j)
        out[j] = x * m.value[0][j] + y * m.value[1][j] + z * m.value[2][j] + m.value[3][j];
    const double w = out[3] != 0 ? out[3] : 1;
    p.x = out[0] / w;
    p.y = out[1] / w;
    p.z = out[2] / w;
}

bool polygonOf(const gpc_point* points, int count, gpc_polygon* p)
{
    zeroPol(p);
    gpc_contour contour;
    contour.vertex_count = count;
    // The cast is needed only because gpc_contour holds a non-const pointer. The points lie in
    // arrays on the callers' stack while the polygon is later released with gpc_free_polygon, so
    // it must own a copy of them.
    contour.vertices = const_cast<gpc_point*>(points);
    return gpc_add_contour(p, &contour, 0);
}

void dropPart(gpc_polygon* p)
{
    gpc_free_polygon(p);
    p->degenerate = 1;
}

} // namespace

bool isPossibleIntersection(const gpc_polygon* a, const gpc_polygon* b)
{
    // The z test is one-sided: a is ruled out only when it lies wholly at greater z than b. With a
    // at z 5 to 6 and b at 1 to 2 the answer is false; swapped, it is true if x and y overlap.
    // Boxes that merely touch pass.
    return !(a->min_z > b->max_z || b->min_x > a->max_x || a->min_x > b->max_x || b->min_y > a->max_y
             || a->min_y > b->max_y);
}

bool isSamePlane(const gpc_polygon* a, const gpc_polygon* b)
{
    const plane& p = a->view_plane;
    const plane& q = b->view_plane;
    // Coefficients are compared with their signs, so (0,0,1,-5) and (0,0,-1,5) do not match
    // although they describe the same points. compareFace catches that pair through its test of
    // the vertices against the plane.
    return std::fabs(p.a - q.a) < kSamePlane && std::fabs(p.b - q.b) < kSamePlane && std::fabs(p.c - q.c) < kSamePlane
           && std::fabs(p.d - q.d) < kSamePlane;
}

int ou_est_la_face(const gpc_polygon* a, const gpc_polygon* b, bool* inPlane)
{
    return sideCode(sidesOf(a, b->plane, kSide), inPlane);
}

int ou_est_la_facePlane(const gpc_polygon* a, const plane& pl, bool* inPlane)
{
    return sideCode(sidesOf(a, pl, 1e-4), inPlane);
}

bool recalculateZ(gpc_polygon* p)
{
    for (int c = 0; c < p->contour_count; ++c) {
        for (int v = 0; v < p->contours[c].vertex_count; ++v) {
            gpc_point& q = p->contours[c].vertices[v];
            // A plane with too small a z coefficient yields depth 0 and sets the flag. The flag is
            // not cleared here, so a face that was already degenerate gets its depths but still
            // answers false.
            q.z = zValuePlane(p->plane, q.x, q.y, &p->degenerate);
        }
    }
    return !p->degenerate;
}

bool compareFace(gpc_polygon* a, gpc_polygon* b, gpc_polygon* r, bool* failed)
{
    if (!isPossibleIntersection(a, b) || isSamePlane(a, b))
        return false;
    // A face lying in the occluder's plane cannot be behind it, so nothing is subtracted.
    const Sides sidesA = sidesOf(a, b->plane, kSide);
    if (!sidesA.negative && !sidesA.positive)
        return false;

    const double eB = eyeValue(b->plane);
    const double eA = eyeValue(a->plane);
    gpc_polygon splitMinus, splitPlus;
    gpc_polygon* hider = nullptr;
    bool splitMade = false;
    bool ok = true;
    // The face is wholly on one side of the occluder's plane, so it can be hidden only if the eye
    // is on the other side: face negative and eye above, or face positive and eye below.
    if (sidesA.positive != sidesA.negative) {
        if (verdict(eB, sidesA.negative) == 1)
            hider = b;
    } else {
        // The face straddles the occluder's plane, so the roles are turned round: the occluder
        // hides if it lies on the same side of the face's plane as the eye.
        const Sides sidesB = sidesOf(b, a->plane, kSide);
        if (!sidesB.negative) {
            if (verdict(eA, true) == 1)
                hider = b;
        } else if (!sidesB.positive) {
            if (verdict(eA, false) == 1)
                hider = b;
        } else {
            // The faces cut through each other: only the occluder's part on
            // the eye's side of the face hides it, when they overlap enough.
            gpc_polygon overlap;
            if (!gpc_polygon_clip(gpc_intersection, a, b, &overlap)) {
                if (failed)
                    *failed = true;
                return false;
            }
            const double area = calculateArea(&overlap);
            gpc_free_polygon(&overlap);
            // An overlap in x and y below the minimum area is not worth a split, and without a
            // clear side for the eye there is no part to choose.
            if (area < getMinValue() || eA == kEyeSide)
                return false;
            // decoupe leaves its polygon rotated, so it is given a copy and the occluder stays
            // intact for later comparisons.
            gpc_polygon copy;
            if (!copyPol(&copy, b)) {
                if (failed)
                    *failed = true;
                return false;
            }
            makeBoundRectPol(&copy);
            zeroPol(&splitMinus);
            zeroPol(&splitPlus);
            const bool split = decoupe(&copy, &a->plane, &splitMinus, &splitPlus);
            gpc_free_polygon(&copy);
            splitMade = true;
            gpc_polygon* part = eA > kEyeSide ? &splitPlus : &splitMinus;
            // decoupe can answer true and still leave a part degenerate, so the flag and the
            // contour count are checked as well.
            if (split && !part->degenerate && part->contour_count > 0)
                hider = part;
        }
    }

    if (hider) {
        if (!gpc_polygon_clip(gpc_difference, a, hider, r)) {
            ok = false;
            r->degenerate = 1;
        }
        r->red = a->red;
        r->green = a->green;
        r->blue = a->blue;
        r->alpha = a->alpha;
        r->attribute = a->attribute;
        r->tag = a->tag;
    }
    // The parts are freed only after the clipping, because hider may point to one of them.
    if (splitMade) {
        gpc_free_polygon(&splitMinus);
        gpc_free_polygon(&splitPlus);
    }
    // Without a hider the face itself has its depths recomputed, so a false answer does not mean
    // that a is untouched. The plane must be in place before recalculateZ reads it.
    gpc_polygon* kept = hider ? r : a;
    kept->plane = a->plane;
    kept->view_plane = a->view_plane;
    recalculateZ(kept);
    if (!ok) {
        if (failed)
            *failed = true;
        return false;
    }
    if (!hider)
        return false;
    // Marks that a subtraction was carried out, not that anything of the face is left.
    r->cut = 1;
    return true;
}

// Uses p's box, which must be up to date. The first coefficient of at least 1e-7, tried in the
// order c, b, a, tells which coordinate to solve for; the other two come from the grown box. For
// the plane z = 3, a box of 0 to 2 by 0 to 1 and a margin of 10, the corners are (-10,11,3),
// (12,11,3), (12,-9,3) and (-10,-9,3).
bool makePlaneExtraPolygon(gpc_polygon* p, gpc_polygon* q, double m)
{
    const plane& pl = p->plane;
    gpc_point corners[4];
    if (std::fabs(pl.c) >= kSolvable) {
        const double xy[4][2] = {{p->min_x - m, p->max_y + m},
                                 {p->max_x + m, p->max_y + m},
                                 {p->max_x + m, p->min_y - m},
                                 {p->min_x - m, p->min_y - m}};
        for (int i = 0; i < 4; ++i)
            corners[i] = {xy[i][0], xy[i][1], zValuePlane(pl, xy[i][0], xy[i][1]), 1};
    } else if (std::fabs(pl.b) >= kSolvable) {
        const double xz[4][2] = {{p->min_x - m, p->max_z + m},
                                 {p->max_x + m, p->max_z + m},
                                 {p->max_x + m, p->min_z - m},
                                 {p->min_x - m, p->min_z - m}};
        for (int i = 0; i < 4; ++i)
            corners[i] = {xz[i][0], yValuePlane(pl, xz[i][0], xz[i][1]), xz[i][1], 1};
    } else if (std::fabs(pl.a) >= kSolvable) {
        const double yz[4][2] = {{p->max_y + m, p->min_z - m},
                                 {p->max_y + m, p->max_z + m},
                                 {p->min_y - m, p->max_z + m},
                                 {p->min_y - m, p->min_z - m}};
        for (int i = 0; i < 4; ++i)
            corners[i] = {xValuePlane(pl, yz[i][0], yz[i][1]), yz[i][0], yz[i][1], 1};
    } else {
        qCDebug(lcTraccia) << "hidden lines: face without a plane" << p->sequence;
        p->degenerate = 1;
        return false;
    }
    if (!polygonOf(corners, 4, q)) {
        // Here the quad is marked and not p, since p's plane was usable and only building the
        // contour failed.
        q->degenerate = 1;
        return false;
    }
    q->red = q->green = q->blue = q->alpha = 1;
    q->attribute = 0;
    q->plane = pl;
    return true;
}

void Matrix4x4_SetRotateVectorToVector(Matrix4x4* m, const Vector3D* from, const Vector3D* to)
{
    const double u[3] = {from->x, from->y, from->z};
    const double v[3] = {to->x, to->y, to->z};
    double w[3];
    crossProduct(u, v, w);
    // Parallel or opposite vectors give no axis, so one is made by crossing u with the coordinate
    // axis along which u is smallest. For u = (0,0,1) that is x and the axis becomes (0,1,0);
    // turning to (0,0,-1) is then a half turn about y.
    if (w[0] * w[0] + w[1] * w[1] + w[2] * w[2] < kParallel) {
        double e[3] = {0, 0, 0};
        const double ax = std::fabs(u[0]), ay = std::fabs(u[1]), az = std::fabs(u[2]);
        if (az < std::min(ax, ay))
            e[2] = 1;
        else if (ax > ay)
            e[1] = 1;
        else
            e[0] = 1;
        crossProduct(u, e, w);
    }
    double n[3];
    vectorNormalize(w, n);
    double nu[3], nv[3];
    crossProduct(n, u, nu);
    crossProduct(n, v, nv);
    for (int i = 0; i < 3; ++i) {
        // Takes the row vector apart along u, n x u and n and rebuilds it along v, n x v and n,
        // which sends u to v and leaves the axis n in place.
        for (int j = 0; j < 3; ++j)
            m->value[i][j] = u[i] * v[j] + nu[i] * nv[j] + n[i] * n[j];
        m->value[i][3] = 0;
        m->value[3][i] = 0;
    }
    m->value[3][3] = 1;
}

// Gauss-Jordan elimination in place with full pivoting. It works on a copy, so the matrix is
// written only once the inverse is complete.
bool e3matrix4x4_invert(Matrix4x4* matrix)
{
    double a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            a[i][j] = matrix->value[i][j];
    int rowOf[4], columnOf[4];
    bool used[4] = {false, false, false, false};
    for (int step = 0; step < 4; ++step) {
        double big = 0;
        int row = 0, column = 0;
        for (int j = 0; j < 4; ++j) {
            if (used[j])
                continue;
            for (int k = 0; k < 4; ++k) {
                if (!used[k] && std::fabs(a[j][k]) > big) {
                    big = std::fabs(a[j][k]);
                    row = j;
                    column = k;
                }
            }
        }
        // Written as a negation so that a matrix whose remaining entries are all NaN is refused as
        // well.
        if (!(big > 0)) {
            qCDebug(lcTraccia) << "hidden lines: singular matrix";
            return false;
        }
        used[column] = true;
        // The row swap brings the pivot onto the diagonal; rowOf and columnOf record it for the
        // unscrambling at the end.
        if (row != column)
            for (int l = 0; l < 4; ++l)
                std::swap(a[row][l], a[column][l]);
        rowOf[step] = row;
        columnOf[step] = column;
        const double inverse = 1 / a[column][column];
        // The pivot cell is set to 1 before the scaling, so that it ends up holding its entry of
        // the inverse. The zero put in each other row's pivot column does the same there.
        a[column][column] = 1;
        for (int l = 0; l < 4; ++l)
            a[column][l] *= inverse;
        for (int r = 0; r < 4; ++r) {
            if (r == column)
                continue;
            const double factor = a[r][column];
            a[r][column] = 0;
            for (int l = 0; l < 4; ++l)
                a[r][l] -= a[column][l] * factor;
        }
    }
    // Row swaps of the matrix become column swaps of its inverse, and have to be undone last one
    // first.
    for (int step = 3; step >= 0; --step)
        if (rowOf[step] != columnOf[step])
            for (int k = 0; k < 4; ++k)
                std::swap(a[k][rowOf[step]], a[k][columnOf[step]]);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            matrix->value[i][j] = a[i][j];
    return true;
}

bool decoupe(gpc_polygon* p, const plane* cut, gpc_polygon* negativePart, gpc_polygon* positivePart)
{
    const auto fail = [&] {
        dropPart(negativePart);
        dropPart(positivePart);
        return false;
    };
    makeBoundRectPol(p);
    gpc_polygon quad;
    if (!makePlaneExtraPolygon(p, &quad, kQuadMargin)) {
        gpc_free_polygon(&quad);
        return fail();
    }

    // The quad's outline into the two sides; a corner on the plane belongs
    // to both, and an edge lying in it crosses nowhere.
    gpc_point negative[8], positive[8];
    int nNegative = 0, nPositive = 0;
    const gpc_point* v = quad.contours[0].vertices;
    for (int i = 0; i < 4; ++i) {
        const gpc_point& a = v[i];
        const gpc_point& b = v[(i + 1) % 4];
        const double da = evalPlane(*cut, a.x, a.y, a.z);
        const double db = evalPlane(*cut, b.x, b.y, b.z);
        if (da <= -kSplit && db <= -kSplit) {
            negative[nNegative++] = a;
        } else if (da >= kSplit && db >= kSplit) {
            positive[nPositive++] = a;
        } else if (std::fabs(da) < kSplit && std::fabs(db) < kSplit) {
            negative[nNegative++] = a;
            positive[nPositive++] = a;
        } else {
            // The ends are in different classes here, so db - da is not zero. With da = -2 and db
            // = 6, t is 0.25. Each edge adds at most two points to a list, which is why eight
            // places are enough for four edges.
            const double t = -da / (db - da);
            const gpc_point x{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), 1};
            if (da < -kSplit)
                negative[nNegative++] = a;
            else
                positive[nPositive++] = a;
            negative[nNegative++] = x;
            positive[nPositive++] = x;
        }
    }
    gpc_free_polygon(&quad);

    // Into the frame where the face's plane is z = -d, so the clipper's
    // two dimensions lose nothing.
    double normal[3] = {p->plane.a, p->plane.b, p->plane.c};
    // The rotation expects unit vectors, so the normal is scaled first.
    vectorNormalize(normal, normal);
    const Vector3D from{normal[0], normal[1], normal[2]};
    const Vector3D up{0, 0, 1};
    Matrix4x4 m;
    Matrix4x4_SetRotateVectorToVector(&m, &from, &up);
    for (int c = 0; c < p->contour_count; ++c)
        for (int k = 0; k < p->contours[c].vertex_count; ++k)
            transform(p->contours[c].vertices[k], m);
    for (int k = 0; k < nNegative; ++k)
        transform(negative[k], m);
    for (int k = 0; k < nPositive; ++k)
        transform(positive[k], m);
    Matrix4x4 back = m;
    // The inverse is needed to bring the parts back to the original frame.
    if (!e3matrix4x4_invert(&back))
        return fail();

    const auto side = [&](const gpc_point* points, int count, gpc_polygon* part) {
        // No quad point on this side makes the part degenerate but is not a failure, so decoupe
        // still answers true.
        if (count == 0) {
            qCDebug(lcTraccia) << "hidden lines: a side of the cut has no quad point" << p->sequence;
            part->degenerate = 1;
            return true;
        }
        gpc_polygon other;
        if (!polygonOf(points, count, &other) || !gpc_polygon_clip(gpc_difference, p, &other, part)) {
            gpc_free_polygon(&other);
            return false;
        }
        gpc_free_polygon(&other);
        if (part->contour_count == 0) {
            qCDebug(lcTraccia) << "hidden lines: a side of the cut is empty" << p->sequence;
            part->degenerate = 1;
        }
        return true;
    };
    // The sides are crossed on purpose: taking the quad's negative half away from the polygon
    // leaves its positive part, and the other way round.
    if (!side(negative, nNegative, positivePart) || !side(positive, nPositive, negativePart))
        return fail();

    const double depth = -p->plane.d;
    for (gpc_polygon* part : {positivePart, negativePart}) {
        if (part->degenerate)
            continue;
        for (int c = 0; c < part->contour_count; ++c) {
            for (int k = 0; k < part->contours[c].vertex_count; ++k) {
                gpc_point& q = part->contours[c].vertices[k];
                // The clipper does not keep depths, so each point is put back on the rotated
                // plane, where z is -d for a unit normal, before it is turned back.
                q.z = depth;
                transform(q, back);
            }
        }
        part->sequence = p->sequence;
        // The plane is computed afresh from the part's own vertices, which may also mark a sliver
        // as degenerate.
        setPlaneToPol(part);
        makeBoundRectPol(part);
        part->red = p->red;
        part->green = p->green;
        part->blue = p->blue;
        part->alpha = p->alpha;
        part->attribute = p->attribute;
    }
    return true;
}

bool copyPol(gpc_polygon* destination, gpc_polygon* source)
{
    int usable = 0;
    for (int c = 0; c < source->contour_count; ++c)
        usable += source->contours[c].vertex_count > 2 ? 1 : 0;
    zeroPol(destination);
    if (usable == 0) {
        destination->degenerate = 1;
        source->degenerate = 1;
        return true;
    }
    // Copies the plain fields, such as colours, planes and box, in one go; the two pointers still
    // belong to the source until they are replaced below.
    gpc_polygon copy = *source;
    copy.contour_count = 0;
    copy.holes = new (std::nothrow) qint32[std::size_t(usable)];
    copy.contours = new (std::nothrow) gpc_contour[std::size_t(usable)];
    if (!copy.holes || !copy.contours) {
        delete[] copy.holes;
        delete[] copy.contours;
        destination->degenerate = 1;
        return false;
    }
    for (int c = 0; c < source->contour_count; ++c) {
        const gpc_contour& from = source->contours[c];
        // Contours of 4, 2 and 3 vertices leave two in the copy, with their hole flags moved along
        // with them.
        if (from.vertex_count <= 2)
            continue;
        gpc_contour& to = copy.contours[copy.contour_count];
        to.vertices = new (std::nothrow) gpc_point[std::size_t(from.vertex_count)];
        if (!to.vertices) {
            gpc_free_polygon(&copy);
            destination->degenerate = 1;
            return false;
        }
        to.vertex_count = from.vertex_count;
        for (int k = 0; k < from.vertex_count; ++k)
            to.vertices[k] = from.vertices[k];
        copy.holes[copy.contour_count] = source->holes ? source->holes[c] : 0;
        // Counted only once its vertices are filled in, so that a failure on a later contour frees
        // just the finished ones.
        ++copy.contour_count;
    }
    *destination = copy;
    return true;
}
