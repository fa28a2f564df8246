/*
 * Gives the point of a circle at an angle, at the centre's z. The range starts at the base class's
 * 0 and ends at kGiro; controllaParametro throws outside it.
 */
#include "oddbcircle.h"

#include <cmath>

#include "parametricurva.h"

using namespace parametriCurva;

ODKIT_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, "CIRCLE", 18)

double OdDbCircle::getEndParam() const
{
    return kGiro;
}

OdGePoint3d OdDbCircle::getPointAtParam(double param) const
{
    controllaParametro(param);
    return OdGePoint3d(m_center.x + m_radius * std::cos(param), m_center.y + m_radius * std::sin(param), m_center.z);
}
