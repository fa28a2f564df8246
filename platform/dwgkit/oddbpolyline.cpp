/*
 * Stores a flat polyline as parallel lists of points, bulges and widths, and evaluates it as a
 * curve at one elevation. Index i means the same vertex in each list, and the bulge at i shapes
 * the edge that leaves it. Parameters count edges, so a whole number falls on a vertex.
 */
#include "oddbpolyline.h"

#include <algorithm>

#include "parametricurva.h"

using namespace parametriCurva;

ODKIT_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, "LWPOLYLINE", 77)

void OdDbPolyline::check(int i) const
{
    if (i < 0 || i >= numVerts())
        throw OdError(eInvalidIndex);
}

OdGePoint2d OdDbPolyline::getPointAt(int i) const
{
    check(i);
    return m_points[size_t(i)];
}

double OdDbPolyline::getBulgeAt(int i) const
{
    check(i);
    return m_bulges[size_t(i)];
}

void OdDbPolyline::getWidthsAt(int i, double& startWidth, double& endWidth) const
{
    check(i);
    startWidth = m_startWidths[size_t(i)];
    endWidth = m_endWidths[size_t(i)];
}

bool OdDbPolyline::hasBulges() const
{
    for (double b : m_bulges) {
        if (b != 0)
            return true;
    }
    return false;
}

bool OdDbPolyline::hasWidth() const
{
    for (size_t i = 0; i < m_startWidths.size(); ++i) {
        if (m_startWidths[i] != 0 || m_endWidths[i] != 0)
            return true;
    }
    // The constant width counts even when there are no vertices yet.
    return m_constantWidth != 0;
}

void OdDbPolyline::addVertexAt(int index, const OdGePoint2d& p, double bulge, double startWidth, double endWidth)
{
    // An index equal to the vertex count is allowed and appends.
    if (index < 0 || index > numVerts())
        throw OdError(eInvalidIndex);
    const auto at = size_t(index);
    // All four lists grow at the same place; one left out would shift the values of the vertices
    // after it.
    m_points.insert(m_points.begin() + long(at), p);
    m_bulges.insert(m_bulges.begin() + long(at), bulge);
    // A negative width asks for the constant width as it is now.
    m_startWidths.insert(m_startWidths.begin() + long(at), startWidth < 0 ? m_constantWidth : startWidth);
    m_endWidths.insert(m_endWidths.begin() + long(at), endWidth < 0 ? m_constantWidth : endWidth);
}

void OdDbPolyline::setConstantWidth(double w)
{
    m_constantWidth = w;
    std::fill(m_startWidths.begin(), m_startWidths.end(), w);
    std::fill(m_endWidths.begin(), m_endWidths.end(), w);
}

double OdDbPolyline::getEndParam() const
{
    const int n = numVerts();
    if (n == 0)
        return 0;
    // Four vertices give 3 when open and 4 when closed, as closing adds an edge.
    return isClosed() ? n : n - 1;
}

OdGePoint3d OdDbPolyline::getStartPoint() const
{
    return m_points.empty() ? OdGePoint3d(0, 0, m_elevation)
                            : OdGePoint3d(m_points.front().x, m_points.front().y, m_elevation);
}

OdGePoint3d OdDbPolyline::getEndPoint() const
{
    if (m_points.empty())
        return OdGePoint3d(0, 0, m_elevation);
    // A closed polyline ends where it starts.
    const OdGePoint2d& p = isClosed() ? m_points.front() : m_points.back();
    return OdGePoint3d(p.x, p.y, m_elevation);
}

OdGePoint3d OdDbPolyline::getPointAtParam(double param) const
{
    controllaParametro(param);
    const int n = numVerts();
    if (n == 0)
        return OdGePoint3d(0, 0, m_elevation);
    const int edges = isClosed() ? n : n - 1;
    // A single open vertex has no edge to walk along, so its point answers for any accepted
    // parameter.
    if (edges <= 0)
        return getStartPoint();
    int i = 0;
    double t = 0;
    // Turns the parameter into edge i and the position t along it; 2.5 is halfway along edge 2.
    spezza(param, edges, i, t);
    // The remainder wraps the closing edge: with 4 vertices, edge 3 runs from vertex 3 back to
    // vertex 0.
    const OdGePoint2d a = m_points[size_t(i)], b = m_points[size_t((i + 1) % n)];
    return sullArco(OdGePoint3d(a.x, a.y, m_elevation), OdGePoint3d(b.x, b.y, m_elevation), m_bulges[size_t(i)], t);
}
