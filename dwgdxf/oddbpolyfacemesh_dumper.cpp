/*
 * Leaves the whole conversion to creaTriMesh, under the shared conversion context.
 */
#include "oddbpolyfacemesh_dumper.h"

#include "exprotocolextension.h"

void OdDbPolyFaceMesh_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    creaTriMesh(entity, parent, *contesto);
}
