#pragma once

#include "oddbentity.h"

// A kind read with its common values only.
class OdDbMline : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbMline)
};
