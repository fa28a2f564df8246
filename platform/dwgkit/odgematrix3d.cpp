/*
 * Builds and applies affine transforms on column vectors, with the translation in the last column.
 * Each builder starts from the identity and changes only the cells it needs, so the last row stays
 * (0, 0, 0, 1). Both forms of map rely on that and never read the last row.
 */
#include "odgematrix3d.h"

#include <cmath>

OdGeMatrix3d::OdGeMatrix3d()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? 1 : 0;
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& v)
{
    OdGeMatrix3d t;
    t.m[0][3] = v.x;
    t.m[1][3] = v.y;
    t.m[2][3] = v.z;
    return t;
}

// Turns about z, counterclockwise for a positive angle: a quarter turn takes (1, 0, 0) to (0, 1,
// 0), up to rounding.
OdGeMatrix3d OdGeMatrix3d::rotation(double radians)
{
    OdGeMatrix3d t;
    const double c = std::cos(radians), s = std::sin(radians);
    t.m[0][0] = c;
    t.m[0][1] = -s;
    t.m[1][0] = s;
    t.m[1][1] = c;
    return t;
}

OdGeMatrix3d OdGeMatrix3d::scaling(double sx, double sy, double sz)
{
    OdGeMatrix3d t;
    t.m[0][0] = sx;
    t.m[1][1] = sy;
    t.m[2][2] = sz;
    return t;
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
    OdGeMatrix3d t;
    const double len = normal.length();
    // Written as a negation so that a NaN length also gives the identity, as a null or infinite
    // normal does.
    if (!(len > 0) || !std::isfinite(len))
        return t;
    const OdGeVector3d n(normal.x / len, normal.y / len, normal.z / len);
    // A normal along +z needs no turn. (0, 0, -1) goes on and gets the x axis (-1, 0, 0) and the y
    // axis (0, 1, 0).
    if (n.x == 0 && n.y == 0 && n.z > 0)
        return t;
    // The x axis: world y, or world z when the normal lies near z, crossed
    // with the normal.
    OdGeVector3d ax;
    // The choice keeps ax away from zero length, so the division by la holds: here n.z is close to
    // 1 or -1, and in the other branch n.x or n.y is at least 1/64 in size.
    if (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64)
        ax = OdGeVector3d(n.z, 0, -n.x); // (0, 1, 0) x n
    else
        ax = OdGeVector3d(-n.y, n.x, 0); // (0, 0, 1) x n
    const double la = ax.length();
    ax = OdGeVector3d(ax.x / la, ax.y / la, ax.z / la);
    // n x ax: both are unit vectors at right angles, so ay needs no scaling and the three axes are
    // right-handed.
    const OdGeVector3d ay(n.y * ax.z - n.z * ax.y, n.z * ax.x - n.x * ax.z, n.x * ax.y - n.y * ax.x);
    const OdGeVector3d* cols[3] = {&ax, &ay, &n};
    for (int c = 0; c < 3; ++c) {
        t.m[0][c] = cols[c]->x;
        t.m[1][c] = cols[c]->y;
        t.m[2][c] = cols[c]->z;
    }
    return t;
}

// The right-hand matrix acts first: translation by 10 in x times scaling by 2 takes x = 1 to 12,
// the other order to 22.
OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& o) const
{
    OdGeMatrix3d r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

OdGePoint3d OdGeMatrix3d::map(const OdGePoint3d& p) const
{
    return OdGePoint3d(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                       m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                       m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]);
}

// Leaves out the last column: a direction is turned and scaled but not moved.
OdGeVector3d OdGeMatrix3d::map(const OdGeVector3d& v) const
{
    return OdGeVector3d(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                        m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

bool OdGeMatrix3d::isIdentity() const
{
    // Compares exactly, so a matrix that rounding has left slightly off the identity answers
    // false.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != (r == c ? 1 : 0))
                return false;
    return true;
}

double OdGeMatrix3d::determinante2d() const
{
    // scaling(-1, 1, 1) gives -1 and a rotation gives 1; planeToWorld of (0, 0, -1) also gives -1,
    // since it flips x in plan.
    return m[0][0] * m[1][1] - m[0][1] * m[1][0];
}
