/*
 * Passes the entity to faiPolygonMesh twice, as the mesh and as the source of its pen.
 */
#include "oddbpolygonmesh_dumper.h"

#include "exprotocolextension.h"

void OdDbPolygonMesh_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    faiPolygonMesh(OdDbPolygonMesh::safeCast(entity), entity, parent, *contesto);
}
