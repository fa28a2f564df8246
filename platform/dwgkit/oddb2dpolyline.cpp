/*
 * Tells the polyline's kind from its flags and adds vertices to it, whether or not it is in a
 * database.
 */
#include "oddb2dpolyline.h"

#include "oddb2dvertex.h"
#include "oddbvertex.h"

ODKIT_DEFINE_MEMBERS(OdDb2dPolyline, OdDbPolylineBase, "POLYLINE", 15)

OdDb::Poly2dType OdDb2dPolyline::polyType() const
{
    // The spline flag is tested first, so it wins when the fit flag is also set.
    if (m_flags & 4)
        return m_curveType == 5 ? OdDb::k2dQuadSplinePoly : OdDb::k2dCubicSplinePoly;
    if (m_flags & 2)
        return OdDb::k2dFitCurvePoly;
    return OdDb::k2dSimplePoly;
}

OdDbObjectId OdDb2dPolyline::appendVertex(std::unique_ptr<OdDb2dVertex> vertex)
{
    if (!vertex)
        throw OdError(eNullPtr);
    if (database())
        return append(std::move(vertex), 0);
    // Taken before the move, which empties vertex. The id wraps this bare pointer, so it depends
    // on m_propri keeping the vertex alive.
    OdDbVertex* raw = vertex.get();
    raw->setLayer(layer(), layerId());
    m_propri.push_back(std::move(vertex));
    m_vertices.push_back(OdDbObjectId(raw));
    return m_vertices.back();
}
