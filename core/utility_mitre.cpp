// The mitre point that every sweep joins two edges with.

#include "core/utility.h"

#include <cmath>

bool utility::TrovaIntersezione(const tPunto& a, const tPunto& b, const tPunto& c, const tPunto& d, tPunto& r)
{
    const double det = (b.y - a.y) * (d.x - c.x) - (c.y - d.y) * (a.x - b.x);
    if (std::fabs(det) <= 1e-12)
        return false;
    const double p = a.y * b.x - a.x * b.y;
    const double q = c.x * d.y - d.x * c.y;
    tPunto out;
    out.x = ((a.x - b.x) * q - (d.x - c.x) * p) / det;
    out.y = (p * (c.y - d.y) - q * (b.y - a.y)) / det;
    // The third coordinate runs along each line; the two lines may disagree
    // on it, so the mitre takes their mean.
    const auto along = [&out](const tPunto& s, const tPunto& e) {
        if (std::fabs(e.y - s.y) > 1e-12)
            return s.z + (e.z - s.z) * (out.y - s.y) / (e.y - s.y);
        if (std::fabs(e.x - s.x) > 1e-12)
            return s.z + (e.z - s.z) * (out.x - s.x) / (e.x - s.x);
        return s.z;
    };
    out.z = (along(a, b) + along(c, d)) / 2;
    r = out;
    return true;
}
