/*
 * A trace adds to OdDbSolid only its own descriptor and casts.
 */
#pragma once

#include "oddbsolid.h"

class OdDbTrace : public OdDbSolid
{
    ODKIT_DECLARE_MEMBERS(OdDbTrace)
};
