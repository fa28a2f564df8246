#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Line entity into one segment.
class OdDbLine_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
