#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's 2D Polyline entity into one polygon through its vertices.
class OdDb2dPolyline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
