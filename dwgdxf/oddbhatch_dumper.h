#pragma once

#include "libreriatratteggi.h"
#include "oddbentity_dumper.h"

// Converts a drawing's hatch into filled polygons, one per outer loop with
// its islands as holes: a solid hatch takes the document's solid fill, a
// pattern one a fill of the document's library (added once per pattern), a
// gradient its area colour alone. Nothing when the user left fills out.
class OdDbHatch_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;

private:
    mutable LibreriaTratteggi m_libreria;
};
