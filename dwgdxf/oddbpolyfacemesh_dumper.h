#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's polyface mesh into one triangle mesh.
class OdDbPolyFaceMesh_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
