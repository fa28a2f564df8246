/*
 * Evaluates points on a line by interpolating between its ends, after checking the parameter.
 */
#include "oddbline.h"

#include "parametricurva.h"

using namespace parametriCurva;

ODKIT_DEFINE_MEMBERS(OdDbLine, OdDbCurve, "LINE", 19)

OdGePoint3d OdDbLine::getPointAtParam(double param) const
{
    controllaParametro(param);
    return tra(m_start, m_end, param);
}
