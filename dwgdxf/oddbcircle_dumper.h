#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Circle entity into one circle.
class OdDbCircle_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
