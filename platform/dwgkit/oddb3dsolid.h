#pragma once

#include <memory>

#include "oddbentity.h"
#include "oddbdatabase.h"

// An ACIS solid and region: the kit keeps their modeller data unread.
class OdDb3dSolid : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDb3dSolid)
public:
    // The entity an older version would hold instead (a polyface mesh, or
    // a block of them), made anew for the caller; none, since the kit has
    // no modeller to facet the solid with.
    std::unique_ptr<OdDbEntity> decomposeForSave(OdDb::DwgVersion version, OdDbObjectId& replaceId,
                                                 bool& exchangeXData) const;
};
