/*
 * Has a visible, non-empty multiline text split into fragments, with getTextFrag as the callback
 * and param carrying the entity, parent and context to it.
 */
#include "oddbmtext_dumper.h"

#include "exprotocolextension.h"

void OdDbMText_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* text = OdDbMText::safeCast(entity);
    if (entity->visibility() != OdDb::kVisible || text->contents().isEmpty())
        return;
    TestiFrammenti param{entity, parent, contesto};
    text->explodeFragments(getTextFrag, &param);
}
