#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's rotated dimension, measured along its
// rotation, into a dimension chain.
class OdDbRotatedDimension_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
