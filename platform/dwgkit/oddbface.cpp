#include "oddbface.h"

ODKIT_DEFINE_MEMBERS(OdDbFace, OdDbEntity, "3DFACE", 28)

void OdDbFace::getVertexAt(int i, OdGePoint3d& point) const
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    point = m_points[i];
}

bool OdDbFace::isEdgeVisibleAt(int i) const
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    return !(m_invisible & (1 << i));
}

void OdDbFace::setVertexAt(int i, const OdGePoint3d& point)
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    m_points[i] = point;
}

void OdDbFace::makeEdgeInvisibleAt(int i)
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    m_invisible |= 1 << i;
}
