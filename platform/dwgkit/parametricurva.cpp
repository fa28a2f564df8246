/*
 * Geometry for points on straight and bulged edges, plus the splitting of a curve parameter into
 * an edge and a fraction.
 */
#include "parametricurva.h"

namespace parametriCurva {
double ampiezza(double a, double b)
{
    // fmod keeps the sign of b - a: from 3/2 pi to 1/2 pi it gives -pi, and the added turn makes
    // it pi.
    double s = std::fmod(b - a, kGiro);
    if (!(s > 1e-12))
        s += kGiro;
    return s;
}

OdGePoint3d tra(const OdGePoint3d& a, const OdGePoint3d& b, double t)
{
    return OdGePoint3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

OdGePoint3d sullArco(const OdGePoint3d& a, const OdGePoint3d& b, double bulge, double t)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double corda = std::hypot(dx, dy);
    if (bulge == 0 || !std::isfinite(bulge) || corda <= 0)
        return tra(a, b, t);
    // Bulge 1 gives theta = pi, r half the chord and h = 0, so the centre is the chord's midpoint.
    const double theta = 4 * std::atan(bulge);
    const double r = corda / (2 * std::sin(std::fabs(theta) / 2));
    // The centre lies on the chord's normal, on the bulge's side for arcs
    // under half a turn.
    const double h = r * std::cos(theta / 2) * (bulge > 0 ? 1 : -1);
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double nx = -dy / corda, ny = dx / corda;
    const double cx = mx + nx * h;
    const double cy = my + ny * h;
    const double a0 = std::atan2(a.y - cy, a.x - cx);
    const double ang = a0 + theta * t;
    return OdGePoint3d(cx + r * std::cos(ang), cy + r * std::sin(ang), a.z + (b.z - a.z) * t);
}

void spezza(double param, int edges, int& i, double& t)
{
    i = int(std::floor(param));
    // The end of the curve belongs to the last edge: param 4 over 4 edges gives i = 3 and t = 1.
    if (i >= edges)
        i = edges - 1;
    if (i < 0)
        i = 0;
    t = param - i;
}
} // namespace parametriCurva
