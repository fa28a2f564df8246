#include "oddbmtext_dumper.h"

#include <utility>

#include "exprotocolextension.h"

void OdDbMText_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* text = OdDbMText::safeCast(entity);
    if (entity->visibility() != OdDb::kVisible || text->contents().isEmpty())
        return;
    std::pair<OdDbEntity*, CTipiElementi*> param(entity, parent);
    text->explodeFragments(getTextFrag, &param);
}
