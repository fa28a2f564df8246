#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's polygon mesh into one grid mesh.
class OdDbPolygonMesh_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
