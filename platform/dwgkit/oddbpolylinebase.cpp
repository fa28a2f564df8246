/*
 * Evaluates the curve that a POLYLINE's vertex objects describe. verticiDellaCurva copies the
 * positions and bulges of the vertices lying on the curve into two parallel arrays, and
 * getEndParam, getPointAtParam and getBulgeAt call it before they read those arrays. The start and
 * end points walk m_vertices directly instead. append lengthens that list, which makes the next
 * evaluation read it afresh.
 */
#include "oddbpolylinebase.h"

#include "oddbdatabase.h"
#include "oddb2dvertex.h"
#include "oddb3dpolyline.h"
#include "oddb3dpolylinevertex.h"
#include "oddbvertex.h"
#include "parametricurva.h"

using namespace parametriCurva;

ODKIT_DEFINE_MEMBERS(OdDbPolylineBase, OdDbCurve, "", 0)

OdGePoint3d OdDbPolylineBase::getStartPoint() const
{
    for (const OdDbObjectId& id : m_vertices) {
        if (auto* v = OdDbVertex::cast(id.openObject()))
            return v->position();
    }
    return OdGePoint3d();
}

OdGePoint3d OdDbPolylineBase::getEndPoint() const
{
    // Walks backwards, so entries at the tail that do not open as a vertex are passed over; with
    // none left the origin is returned.
    for (auto it = m_vertices.rbegin(); it != m_vertices.rend(); ++it) {
        if (auto* v = OdDbVertex::cast(it->openObject()))
            return v->position();
    }
    return OdGePoint3d();
}

OdDbObjectId OdDbPolylineBase::append(std::unique_ptr<OdDbVertex> vertex, int flags)
{
    if (!vertex || !database())
        throw OdError(eNullPtr);
    // Taken before the move below empties the unique_ptr; the later steps reach the vertex through
    // it.
    OdDbVertex* raw = vertex.get();
    raw->setVertexFlags(raw->vertexFlags() | flags);
    raw->setLayer(layer(), layerId());
    database()->adopt(std::move(vertex), OdDbHandle());
    raw->setOwnerId(objectId());
    m_vertices.push_back(raw->objectId());
    return raw->objectId();
}

void OdDbPolylineBase::verticiDellaCurva() const
{
    // The list's length is the cache key. m_letti starts at size_t(-1), so even an empty list is
    // read once.
    if (m_letti == m_vertices.size())
        return;
    std::vector<OdGePoint3d>& points = m_puntiCurva;
    std::vector<double>& bulges = m_bulgeCurva;
    points.clear();
    bulges.clear();
    const bool spline3d = OdDb3dPolyline::cast(this) && (m_flags & 4);
    for (const OdDbObjectId& id : m_vertices) {
        auto* v = OdDbVertex::cast(id.openObject());
        if (!v)
            continue;
        if (auto* v2 = OdDb2dVertex::cast(v)) {
            // Control vertices only shape the spline and do not lie on it, so they get no
            // parameter.
            if (v2->vertexType() == OdDb::k2dSplineCtlVertex)
                continue;
            points.push_back(v2->position());
            bulges.push_back(v2->bulge());
        } else if (auto* v3 = OdDb3dPolylineVertex::cast(v)) {
            if (spline3d && v3->vertexType() != OdDb::k3dFitVertex)
                continue;
            points.push_back(v3->position());
            bulges.push_back(0);
        }
    }
    // Counts list entries, not points kept: 10 entries with 4 control vertices store 10 here and
    // leave 6 points.
    m_letti = m_vertices.size();
}

double OdDbPolylineBase::getEndParam() const
{
    verticiDellaCurva();
    const int n = int(m_puntiCurva.size());
    if (n == 0)
        return 0;
    // With 4 vertices the range ends at 3 when open and at 4 when closed, the closing edge being
    // the extra one.
    return isClosed() ? n : n - 1;
}

OdGePoint3d OdDbPolylineBase::getPointAtParam(double param) const
{
    controllaParametro(param);
    verticiDellaCurva();
    const std::vector<OdGePoint3d>& points = m_puntiCurva;
    const std::vector<double>& bulges = m_bulgeCurva;
    const int n = int(points.size());
    if (n == 0)
        return OdGePoint3d();
    const int edges = isClosed() ? n : n - 1;
    if (edges <= 0)
        return points.front();
    int i = 0;
    double t = 0;
    spezza(param, edges, i, t);
    // The modulo joins the last vertex to the first: with n = 4 closed, edge 3 runs from point 3
    // to point 0.
    return sullArco(points[size_t(i)], points[size_t((i + 1) % n)], bulges[size_t(i)], t);
}

double OdDbPolylineBase::getBulgeAt(int i) const
{
    verticiDellaCurva();
    const std::vector<double>& bulges = m_bulgeCurva;
    return i >= 0 && i < int(bulges.size()) ? bulges[size_t(i)] : 0;
}
