/*
 * Casts the entity to a 3D face and leaves its conversion to creaFaccia3D, with the import's
 * context.
 */
#include "oddbface_dumper.h"

#include "exprotocolextension.h"

void OdDbFace_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    creaFaccia3D(OdDbFace::safeCast(entity), parent, *contesto);
}
