/*
 * Computes points on an arc from its centre, radius and angles, at the centre's z. Parameters are
 * angles in radians, checked against the range from getStartParam to getEndParam before use.
 */
#include "oddbarc.h"

#include <cmath>

#include "parametricurva.h"

using namespace parametriCurva;

ODKIT_DEFINE_MEMBERS(OdDbArc, OdDbCurve, "ARC", 17)

namespace {
OdGePoint3d suCerchio(const OdGePoint3d& c, double r, double a)
{
    return OdGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z);
}
} // namespace

OdGePoint3d OdDbArc::getStartPoint() const
{
    return suCerchio(m_center, m_radius, m_startAngle);
}

OdGePoint3d OdDbArc::getEndPoint() const
{
    return suCerchio(m_center, m_radius, m_endAngle);
}

double OdDbArc::getEndParam() const
{
    // The sweep is added to the start instead of returning m_endAngle, which may be the smaller
    // number when the arc crosses angle zero.
    return m_startAngle + ampiezza(m_startAngle, m_endAngle);
}

OdGePoint3d OdDbArc::getPointAtParam(double param) const
{
    controllaParametro(param);
    return OdGePoint3d(m_center.x + m_radius * std::cos(param), m_center.y + m_radius * std::sin(param), m_center.z);
}
