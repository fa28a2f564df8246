#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's point into one point element at its height.
class OdDbPoint_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
