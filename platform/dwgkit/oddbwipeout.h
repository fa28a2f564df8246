/*
 * A wipeout adds to OdDbRasterImage only its own descriptor and casts.
 */
#pragma once

#include "oddbrasterimage.h"

class OdDbWipeout : public OdDbRasterImage
{
    ODKIT_DECLARE_MEMBERS(OdDbWipeout)
};
