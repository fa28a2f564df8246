/*
 * Adds a bulge and two widths to the base vertex, all zero until set. The vertex kind is not
 * stored: vertexType reads it from the inherited flags on each call.
 */
#pragma once

#include "oddbvertex.h"

namespace OdDb {
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
}

class OdDb2dVertex : public OdDbVertex
{
    ODKIT_DECLARE_MEMBERS(OdDb2dVertex)
public:
    double bulge() const { return m_bulge; }
    double startWidth() const { return m_startWidth; }
    double endWidth() const { return m_endWidth; }
    OdDb::Vertex2dType vertexType() const;
    void setBulge(double b) { m_bulge = b; }

private:
    double m_bulge = 0, m_startWidth = 0, m_endWidth = 0;
};
