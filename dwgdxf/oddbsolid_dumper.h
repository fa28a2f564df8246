#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's 2D solid into one filled 3D polygon.
class OdDbSolid_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
