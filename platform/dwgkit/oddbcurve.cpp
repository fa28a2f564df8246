/*
 * Holds the parameter check that the curve classes share, and a default point lookup.
 */
#include "oddbcurve.h"

#include <cmath>
#include <algorithm>

ODKIT_DEFINE_MEMBERS(OdDbCurve, OdDbEntity, "", 0)

void OdDbCurve::controllaParametro(double param) const
{
    const double lo = getStartParam(), hi = getEndParam();
    // The tolerance grows with the range: bounds 0 and 0.5 give 1e-9, bounds 0 and 1000 give 1e-6.
    const double tol = 1e-9 * std::max(1.0, std::fabs(lo) + std::fabs(hi));
    // NaN would pass both comparisons, hence the isfinite test.
    if (!std::isfinite(param) || param < lo - tol || param > hi + tol)
        throw OdError(eInvalidInput);
}

OdGePoint3d OdDbCurve::getPointAtParam(double param) const
{
    controllaParametro(param);
    return getStartPoint();
}
