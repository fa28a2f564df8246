/*
 * Declares the region entity, whose decomposeForSave hands back no replacement entity, whatever
 * the version asked for.
 */
#pragma once

#include <memory>

#include "oddbentity.h"
#include "oddbdatabase.h"

class OdDbRegion : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbRegion)
public:
    // As a solid's: none.
    std::unique_ptr<OdDbEntity> decomposeForSave(OdDb::DwgVersion version, OdDbObjectId& replaceId,
                                                 bool& exchangeXData) const;
};
