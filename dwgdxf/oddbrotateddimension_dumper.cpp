/*
 * Leaves the reading and the building of the dimension to LeggiQuotaDXFDWG.
 */
#include "oddbrotateddimension_dumper.h"

#include "leggiquotadxfdwg.h"

void OdDbRotatedDimension_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    LeggiQuotaDXFDWG(entity, parent, *contesto);
}
