/*
 * Supplies the do-nothing conversion that derived converters override, and the lookup that finds
 * an entity's converter through its class's protocol extension.
 */
#include "oddbentity_dumper.h"

ODKIT_DEFINE_MEMBERS(OdDbEntity_Dumper, OdRxObject, "", 0)

void OdDbEntity_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    Q_UNUSED(entity)
    Q_UNUSED(indent)
    Q_UNUSED(parent)
}

OdDbEntity_Dumper* convertitoreDi(const OdDbEntity* entity)
{
    // A null entity gives null without a query.
    return entity ? OdDbEntity_Dumper::cast(entity->queryX(OdDbEntity_Dumper::desc())) : nullptr;
}
