/*
 * Decomposes the region as if saving to an older format and builds a mesh when the result is a
 * polyface mesh; any other result sends the original entity to the base class.
 */
#include "oddbregion_dumper.h"

#include "exprotocolextension.h"

void OdDbRegion_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    auto* region = OdDbRegion::cast(entity);
    if (!region)
        return;
    region->upgradeOpen();
    OdDbObjectId replaceId;
    bool exchangeXData = false;
    const std::unique_ptr<OdDbEntity> part = region->decomposeForSave(OdDb::vAC09, replaceId, exchangeXData);
    if (OdDbPolyFaceMesh::cast(part.get()))
        creaTriMesh(part.get(), parent, *contesto);
    else
        EntitaNonImportata::dump(entity, indent, parent);
}
