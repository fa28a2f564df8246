#pragma once

#include "entitanonimportata.h"

// Converts a drawing's 3D solid into the triangle meshes of its decomposition;
// counted as left out when it yields none.
class OdDb3dSolid_Dumper : public EntitaNonImportata
{
public:
    using EntitaNonImportata::EntitaNonImportata;
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
