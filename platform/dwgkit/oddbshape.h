#pragma once

#include "oddbentity.h"

// A kind read with its common values only.
class OdDbShape : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbShape)
};
