#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Arc entity into one open arc.
class OdDbArc_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
