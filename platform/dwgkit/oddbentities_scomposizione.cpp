// What the kit answers for the kinds it cannot take apart: ACIS solids and
// regions need a modeller to be faceted, proxies a decoder of their
// graphics, and Debian ships neither.
#include "oddbentities.h"

ODKIT_DEFINE_MEMBERS(OdDbProxyObject, OdDbObject, "ACAD_PROXY_OBJECT", 499)

std::unique_ptr<OdDbEntity> OdDb3dSolid::decomposeForSave(OdDb::DwgVersion, OdDbObjectId& replaceId,
                                                          bool& exchangeXData) const
{
    replaceId = OdDbObjectId();
    exchangeXData = false;
    return nullptr;
}

std::unique_ptr<OdDbEntity> OdDbRegion::decomposeForSave(OdDb::DwgVersion, OdDbObjectId& replaceId,
                                                         bool& exchangeXData) const
{
    replaceId = OdDbObjectId();
    exchangeXData = false;
    return nullptr;
}

OdResult OdDbProxyEntity::explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const
{
    parts.clear();
    return eInvalidInput;
}
