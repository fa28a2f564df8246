#pragma once

#include "oddbentity.h"

// A kind read with its common values only.
class OdDbOle2Frame : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbOle2Frame)
};
