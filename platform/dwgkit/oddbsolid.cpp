/*
 * Defines the SOLID entity and reads its corners, throwing for an index outside 0 to 3.
 */
#include "oddbsolid.h"

ODKIT_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, "SOLID", 31)

void OdDbSolid::getPointAt(int i, OdGePoint3d& point) const
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    point = m_points[i];
}
