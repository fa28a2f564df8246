#pragma once

#include "entitanonimportata.h"

// Converts a drawing's region into the triangle mesh of its decomposition;
// counted as left out when it yields none.
class OdDbRegion_Dumper : public EntitaNonImportata
{
public:
    using EntitaNonImportata::EntitaNonImportata;
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
