#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's MText entity into one text per run of one format.
class OdDbMText_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
