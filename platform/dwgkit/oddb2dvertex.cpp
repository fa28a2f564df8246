/*
 * Supplies the class's kit members and works out a vertex's kind from its flag bits. The first
 * match wins, so flags 24 (16 + 8) give k2dSplineCtlVertex.
 */
#include "oddb2dvertex.h"

ODKIT_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, "", 10)

OdDb::Vertex2dType OdDb2dVertex::vertexType() const
{
    if (m_flags & 16)
        return OdDb::k2dSplineCtlVertex;
    if (m_flags & 8)
        return OdDb::k2dSplineFitVertex;
    if (m_flags & 1)
        return OdDb::k2dCurveFitVertex;
    return OdDb::k2dVertex;
}
