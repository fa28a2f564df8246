#pragma once

#include "oddbblockreference.h"

// A kind read with its common values only.
class OdDbTable : public OdDbBlockReference
{
    ODKIT_DECLARE_MEMBERS(OdDbTable)
};
