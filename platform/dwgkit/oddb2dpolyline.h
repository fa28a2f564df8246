#pragma once

#include <memory>

#include "oddb2dvertex.h"
#include "oddbpolylinebase.h"

namespace OdDb {
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
}

class OdDb2dPolyline : public OdDbPolylineBase
{
    ODKIT_DECLARE_MEMBERS(OdDb2dPolyline)
public:
    OdDb::Poly2dType polyType() const;
    double defaultStartWidth() const { return m_startWidth; }
    double defaultEndWidth() const { return m_endWidth; }
    // Into the polyline's database, or kept by the polyline when it is in none.
    OdDbObjectId appendVertex(std::unique_ptr<OdDb2dVertex> vertex);
    void setClosed(bool closed) { m_flags = closed ? (m_flags | 1) : (m_flags & ~1); }
};
