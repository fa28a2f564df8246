#pragma once

#include <memory>
#include <vector>

#include "oddbcurve.h"
#include "oddbvertex.h"

// The POLYLINE kinds share their vertex list.
class OdDbPolylineBase : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbPolylineBase)
public:
    // The vertices in file order (for a polyface, vertices then faces).
    const OdDbObjectIdArray& vertexIterator() const { return m_vertices; }
    int polylineFlags() const { return m_flags; }
    double elevation() const { return m_elevation; }
    OdGePoint3d getStartPoint() const override;
    OdGePoint3d getEndPoint() const override;
    bool isClosed() const override { return m_flags & 1; }
    // Vertex i of the curve's own vertices (the fit ones of a 3D spline
    // polyline, all but the control ones of a 2D one) at parameter i; a 2D
    // vertex's bulge bends its edge into an arc.
    double getEndParam() const override;
    OdGePoint3d getPointAtParam(double param) const override;
    // The bulge of the edge from the curve's vertex i; 0 outside them.
    double getBulgeAt(int i) const;

protected:
    // Reads the positions and bulges of the curve's own vertices into
    // m_puntiCurva and m_bulgeCurva.
    void verticiDellaCurva() const;
    // The vertex enters the polyline's database; the polyline must be in one.
    OdDbObjectId append(std::unique_ptr<OdDbVertex> vertex, int flags);
    OdDbObjectIdArray m_vertices;
    // The vertices of a polyline in no database (an exploded part).
    std::vector<std::unique_ptr<OdDbVertex>> m_propri;
    // The curve's own vertices, read again when the list grows.
    mutable std::vector<OdGePoint3d> m_puntiCurva;
    mutable std::vector<double> m_bulgeCurva;
    mutable size_t m_letti = size_t(-1);
    int m_flags = 0;
    int m_curveType = 0; // 75
    int m_mCount = 0, m_nCount = 0;
    double m_elevation = 0, m_startWidth = 0, m_endWidth = 0;
};
