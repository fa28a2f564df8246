#pragma once

#include <vector>

#include "oddbcurve.h"

// LWPOLYLINE: 2D vertices at one elevation, with bulges and widths.
class OdDbPolyline : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbPolyline)
public:
    int numVerts() const { return int(m_points.size()); }
    OdGePoint2d getPointAt(int i) const;
    double getBulgeAt(int i) const;
    void getWidthsAt(int i, double& startWidth, double& endWidth) const;
    double elevation() const { return m_elevation; }
    double getConstantWidth() const { return m_constantWidth; }
    bool isClosed() const override { return m_flags & 1; }
    // Vertex i at parameter i; between two vertices along the edge, or
    // along the arc that the first one's bulge gives.
    double getEndParam() const override;
    OdGePoint3d getPointAtParam(double param) const override;
    OdGePoint3d getStartPoint() const override;
    OdGePoint3d getEndPoint() const override;
    bool hasBulges() const;
    bool hasWidth() const;
    // Inserts before vertex index (at the end for numVerts()); a negative
    // width takes the constant one.
    void addVertexAt(int index, const OdGePoint2d& p, double bulge = 0, double startWidth = -1, double endWidth = -1);
    void setClosed(bool closed) { m_flags = closed ? (m_flags | 1) : (m_flags & ~1); }
    void setElevation(double e) { m_elevation = e; }
    void setConstantWidth(double w);

private:
    void check(int i) const;
    std::vector<OdGePoint2d> m_points;
    std::vector<double> m_bulges, m_startWidths, m_endWidths;
    double m_elevation = 0, m_constantWidth = 0;
    int m_flags = 0;
};
