/*
 * Leaves the whole conversion of the dimension to LeggiQuotaDXFDWG, giving it the import's
 * context.
 */
#include "oddbaligneddimension_dumper.h"

#include "leggiquotadxfdwg.h"

void OdDbAlignedDimension_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    LeggiQuotaDXFDWG(entity, parent, *contesto);
}
