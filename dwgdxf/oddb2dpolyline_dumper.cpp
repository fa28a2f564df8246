/*
 * Casts a 2D polyline and passes it on to fai2dPolyline with the import's context, leaving the
 * indent unused.
 */
#include "oddb2dpolyline_dumper.h"

#include "exprotocolextension.h"

void OdDb2dPolyline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    fai2dPolyline(OdDb2dPolyline::safeCast(entity), entity, parent, *contesto);
}
