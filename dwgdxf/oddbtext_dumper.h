#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Text entity into one text, or none for an empty or hidden one.
class OdDbText_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
