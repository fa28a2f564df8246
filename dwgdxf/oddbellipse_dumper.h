#pragma once

#include "oddbentity_dumper.h"

// Converts a drawing's Ellipse entity into the segments and polygons of the ellipse's explosion.
class OdDbEllipse_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
