#pragma once

#include "oddbentity.h"

// A kind read with its common values only.
class OdDbViewport : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbViewport)
};
