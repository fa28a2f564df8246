/*
 * Passes a 3D polyline uncast to fai3dPolyline, together with its indent and the import's context.
 */
#include "oddb3dpolyline_dumper.h"

#include "exprotocolextension.h"

void OdDb3dPolyline_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    fai3dPolyline(entity, parent, indent, *contesto);
}
