#include "oddbregion.h"

ODKIT_DEFINE_MEMBERS(OdDbRegion, OdDbEntity, "REGION", 37)

// None: an ACIS region needs a modeller to be faceted, and Debian ships none.
std::unique_ptr<OdDbEntity> OdDbRegion::decomposeForSave(OdDb::DwgVersion, OdDbObjectId& replaceId,
                                                         bool& exchangeXData) const
{
    replaceId = OdDbObjectId();
    exchangeXData = false;
    return nullptr;
}
