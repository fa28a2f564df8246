#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's 3D Polyline entity into one 3D polygon with its vertices' heights.
class OdDb3dPolyline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
