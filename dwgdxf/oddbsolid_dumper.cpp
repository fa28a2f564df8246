/*
 * Passes the entity to faiSolid twice, as the solid and as the source of its pen.
 */
#include "oddbsolid_dumper.h"

#include "exprotocolextension.h"

void OdDbSolid_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    faiSolid(OdDbSolid::safeCast(entity), entity, parent, *contesto);
}
