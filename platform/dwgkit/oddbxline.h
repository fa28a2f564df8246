#pragma once

#include "oddbcurve.h"

// A kind read with its common values only.
class OdDbXline : public OdDbCurve
{
    ODKIT_DECLARE_MEMBERS(OdDbXline)
};
