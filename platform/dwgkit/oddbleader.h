#pragma once

#include "oddbcurve.h"

// A kind read with its common values only.
class OdDbLeader : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbLeader)
};
