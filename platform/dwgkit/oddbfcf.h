#pragma once

#include "oddbentity.h"

// A kind read with its common values only.
class OdDbFcf : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbFcf)
};
