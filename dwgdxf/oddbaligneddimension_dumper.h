#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's aligned dimension, measured along the line
// through its two points, into a dimension chain.
class OdDbAlignedDimension_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
