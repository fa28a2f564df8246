#pragma once

#include "oddbentity.h"

// A kind read with its common values only.
class OdDbSubDMesh : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbSubDMesh)
};
