#include "oddb3dsolid.h"

ODKIT_DEFINE_MEMBERS(OdDb3dSolid, OdDbEntity, "3DSOLID", 38)

// None: an ACIS solid needs a modeller to be faceted, and Debian ships none.
std::unique_ptr<OdDbEntity> OdDb3dSolid::decomposeForSave(OdDb::DwgVersion, OdDbObjectId& replaceId,
                                                          bool& exchangeXData) const
{
    replaceId = OdDbObjectId();
    exchangeXData = false;
    return nullptr;
}
