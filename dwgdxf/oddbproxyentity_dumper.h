#pragma once

#include "entitanonimportata.h"

// Converts the solids, lines, 3D polylines, polygon meshes and 2D polylines
// of a proxy entity's graphics; counted as left out when they do not explode.
class OdDbProxyEntity_Dumper : public EntitaNonImportata
{
public:
    using EntitaNonImportata::EntitaNonImportata;
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;
};
