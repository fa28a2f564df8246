/*
 * A dimension kind that adds no data or methods to OdDbDimension.
 */
#pragma once

#include "oddbdimension.h"

class OdDbArcDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDbArcDimension)
};
