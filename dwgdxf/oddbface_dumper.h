#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's 3D face into one 3D polygon.
class OdDbFace_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
