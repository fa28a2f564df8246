// The entity classes the kit's look-ups by name, DXF name and DWG type
// know from the start: each gets its descriptor when the library loads, so
// neither the descriptors nor the base class have to know their subclasses.

#include "oddbentities.h"

namespace {
[[maybe_unused]] const bool registrate = [] {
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
} // namespace
