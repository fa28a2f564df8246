#include "oddbentities.h"

#include <cmath>

ODKIT_DEFINE_MEMBERS(OdDbCurve, OdDbEntity, "", 0)
ODKIT_DEFINE_MEMBERS(OdDbLine, OdDbCurve, "LINE", 19)
ODKIT_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, "CIRCLE", 18)
ODKIT_DEFINE_MEMBERS(OdDbArc, OdDbCurve, "ARC", 17)
ODKIT_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, "ELLIPSE", 35)
ODKIT_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, "LWPOLYLINE", 77)
ODKIT_DEFINE_MEMBERS(OdDbVertex, OdDbEntity, "VERTEX", 0)
ODKIT_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, "", 10)
ODKIT_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, "", 11)
ODKIT_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex, "", 12)
ODKIT_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, "", 13)
ODKIT_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex, "", 14)
ODKIT_DEFINE_MEMBERS(OdDbSequenceEnd, OdDbEntity, "SEQEND", 6)
ODKIT_DEFINE_MEMBERS(OdDbPolylineBase, OdDbCurve, "", 0)
ODKIT_DEFINE_MEMBERS(OdDb2dPolyline, OdDbPolylineBase, "POLYLINE", 15)
ODKIT_DEFINE_MEMBERS(OdDb3dPolyline, OdDbPolylineBase, "", 16)
ODKIT_DEFINE_MEMBERS(OdDbPolygonMesh, OdDbPolylineBase, "", 30)
ODKIT_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbPolylineBase, "", 29)
ODKIT_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, "SPLINE", 36)
ODKIT_DEFINE_MEMBERS(OdDbText, OdDbEntity, "TEXT", 1)
ODKIT_DEFINE_MEMBERS(OdDbMText, OdDbEntity, "MTEXT", 44)
ODKIT_DEFINE_MEMBERS(OdDbAttribute, OdDbText, "ATTRIB", 2)
ODKIT_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText, "ATTDEF", 3)
ODKIT_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, "INSERT", 7)
ODKIT_DEFINE_MEMBERS(OdDbMInsertBlock, OdDbBlockReference, "", 8)
ODKIT_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, "HATCH", 78)
ODKIT_DEFINE_MEMBERS(OdDbDimension, OdDbEntity, "DIMENSION", 0)
ODKIT_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension, "", 22)
ODKIT_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension, "", 21)
ODKIT_DEFINE_MEMBERS(OdDb3PointAngularDimension, OdDbDimension, "", 23)
ODKIT_DEFINE_MEMBERS(OdDb2LineAngularDimension, OdDbDimension, "", 24)
ODKIT_DEFINE_MEMBERS(OdDbRadialDimension, OdDbDimension, "", 25)
ODKIT_DEFINE_MEMBERS(OdDbDiametricDimension, OdDbDimension, "", 26)
ODKIT_DEFINE_MEMBERS(OdDbOrdinateDimension, OdDbDimension, "", 20)
ODKIT_DEFINE_MEMBERS(OdDbArcDimension, OdDbDimension, "ARC_DIMENSION", 0)
ODKIT_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, "SOLID", 31)
ODKIT_DEFINE_MEMBERS(OdDbTrace, OdDbSolid, "TRACE", 32)
ODKIT_DEFINE_MEMBERS(OdDbFace, OdDbEntity, "3DFACE", 28)
ODKIT_DEFINE_MEMBERS(OdDbPoint, OdDbEntity, "POINT", 27)
ODKIT_DEFINE_MEMBERS(OdDbRasterImage, OdDbEntity, "IMAGE", 0)
ODKIT_DEFINE_MEMBERS(OdDbWipeout, OdDbRasterImage, "WIPEOUT", 0)
ODKIT_DEFINE_MEMBERS(OdDb3dSolid, OdDbEntity, "3DSOLID", 38)
ODKIT_DEFINE_MEMBERS(OdDbRegion, OdDbEntity, "REGION", 37)
ODKIT_DEFINE_MEMBERS(OdDbBody, OdDbEntity, "BODY", 39)
ODKIT_DEFINE_MEMBERS(OdDbLeader, OdDbCurve, "LEADER", 45)
ODKIT_DEFINE_MEMBERS(OdDbMline, OdDbEntity, "MLINE", 47)
ODKIT_DEFINE_MEMBERS(OdDbRay, OdDbCurve, "RAY", 40)
ODKIT_DEFINE_MEMBERS(OdDbXline, OdDbCurve, "XLINE", 41)
ODKIT_DEFINE_MEMBERS(OdDbShape, OdDbEntity, "SHAPE", 33)
ODKIT_DEFINE_MEMBERS(OdDbFcf, OdDbEntity, "TOLERANCE", 46)
ODKIT_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, "VIEWPORT", 34)
ODKIT_DEFINE_MEMBERS(OdDbOle2Frame, OdDbEntity, "OLE2FRAME", 74)
ODKIT_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, "ACAD_TABLE", 0)
ODKIT_DEFINE_MEMBERS(OdDbSubDMesh, OdDbEntity, "MESH", 0)
ODKIT_DEFINE_MEMBERS(OdDbProxyEntity, OdDbEntity, "ACAD_PROXY_ENTITY", 498)

void OdDbEntity::registerKitClasses()
{
    static const bool done = [] {
        for (OdRxClass* (*d)() :
             {&OdDbLine::desc, &OdDbCircle::desc, &OdDbArc::desc, &OdDbEllipse::desc, &OdDbPolyline::desc,
              &OdDb2dVertex::desc, &OdDb3dPolylineVertex::desc, &OdDbPolygonMeshVertex::desc,
              &OdDbPolyFaceMeshVertex::desc, &OdDbFaceRecord::desc, &OdDbSequenceEnd::desc, &OdDb2dPolyline::desc,
              &OdDb3dPolyline::desc, &OdDbPolygonMesh::desc, &OdDbPolyFaceMesh::desc, &OdDbSpline::desc,
              &OdDbText::desc, &OdDbMText::desc, &OdDbAttribute::desc, &OdDbAttributeDefinition::desc,
              &OdDbBlockReference::desc, &OdDbMInsertBlock::desc, &OdDbHatch::desc, &OdDbAlignedDimension::desc,
              &OdDbRotatedDimension::desc, &OdDb3PointAngularDimension::desc, &OdDb2LineAngularDimension::desc,
              &OdDbRadialDimension::desc, &OdDbDiametricDimension::desc, &OdDbOrdinateDimension::desc,
              &OdDbArcDimension::desc, &OdDbSolid::desc, &OdDbTrace::desc, &OdDbFace::desc, &OdDbPoint::desc,
              &OdDbRasterImage::desc, &OdDbWipeout::desc, &OdDb3dSolid::desc, &OdDbRegion::desc,
              &OdDbBody::desc, &OdDbLeader::desc, &OdDbMline::desc, &OdDbRay::desc, &OdDbXline::desc,
              &OdDbShape::desc, &OdDbFcf::desc, &OdDbViewport::desc, &OdDbOle2Frame::desc, &OdDbTable::desc,
              &OdDbSubDMesh::desc, &OdDbProxyEntity::desc})
            d();
        return true;
    }();
    Q_UNUSED(done)
}

namespace {
OdGePoint3d suCerchio(const OdGePoint3d& c, double r, double a)
{
    return OdGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z);
}
} // namespace

OdGePoint3d OdDbArc::getStartPoint() const
{
    return suCerchio(m_center, m_radius, m_startAngle);
}

OdGePoint3d OdDbArc::getEndPoint() const
{
    return suCerchio(m_center, m_radius, m_endAngle);
}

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
    return m_constantWidth != 0;
}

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

OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const
{
    if (m_flags & 16)
        return OdDb::k3dControlVertex;
    if (m_flags & 8)
        return OdDb::k3dFitVertex;
    return OdDb::k3dSimpleVertex;
}

int OdDbFaceRecord::getVertexAt(int i) const
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    return m_indices[i];
}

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
    for (auto it = m_vertices.rbegin(); it != m_vertices.rend(); ++it) {
        if (auto* v = OdDbVertex::cast(it->openObject()))
            return v->position();
    }
    return OdGePoint3d();
}

OdDb::Poly2dType OdDb2dPolyline::polyType() const
{
    if (m_flags & 4)
        return m_curveType == 5 ? OdDb::k2dQuadSplinePoly : OdDb::k2dCubicSplinePoly;
    if (m_flags & 2)
        return OdDb::k2dFitCurvePoly;
    return OdDb::k2dSimplePoly;
}

OdDb::Poly3dType OdDb3dPolyline::polyType() const
{
    if (m_flags & 4)
        return m_curveType == 5 ? OdDb::k3dQuadSplinePoly : OdDb::k3dCubicSplinePoly;
    return OdDb::k3dSimplePoly;
}

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              std::vector<OdGePoint3d>& controlPoints, std::vector<double>& knots,
                              std::vector<double>& weights) const
{
    degree = m_degree;
    rational = isRational();
    closed = isClosed();
    periodic = isPeriodic();
    controlPoints = m_control;
    knots = m_knots;
    weights = m_weights;
}

// Where the curve starts and ends: an unclamped spline's lie off its
// first and last control points.
OdGePoint3d OdDbSpline::getStartPoint() const
{
    return getPointAtParam(getStartParam());
}

OdGePoint3d OdDbSpline::getEndPoint() const
{
    return getPointAtParam(getEndParam());
}

double OdDbMText::rotation() const
{
    if (m_hasDirection && (m_direction.x != 0 || m_direction.y != 0))
        return std::atan2(m_direction.y, m_direction.x);
    return m_rotation;
}

void OdDbHatch::getPattern(int i, OdHatchPatternLine& line) const
{
    if (i < 0 || i >= numPatternDefinitions())
        throw OdError(eInvalidIndex);
    line = m_lines[size_t(i)];
}

int OdDbHatch::loopTypeAt(int i) const
{
    return getLoopAt(i).type;
}

const OdDbHatchLoop& OdDbHatch::getLoopAt(int i) const
{
    if (i < 0 || i >= numLoops())
        throw OdError(eInvalidIndex);
    return m_loops[size_t(i)];
}

void OdDbSolid::getPointAt(int i, OdGePoint3d& point) const
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    point = m_points[i];
}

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

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const
{
    origin = m_origin;
    u = OdGeVector3d(m_u.x * m_size.x, m_u.y * m_size.x, m_u.z * m_size.x);
    v = OdGeVector3d(m_v.x * m_size.y, m_v.y * m_size.y, m_v.z * m_size.y);
}
