#include "oddbproxyentity.h"

ODKIT_DEFINE_MEMBERS(OdDbProxyEntity, OdDbEntity, "ACAD_PROXY_ENTITY", 498)

// Proxy graphics need a decoder, and Debian ships none.
OdResult OdDbProxyEntity::explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const
{
    parts.clear();
    return eInvalidInput;
}
