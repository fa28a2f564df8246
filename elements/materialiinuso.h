#pragma once

#include <QHash>

class CTipoMateriale;
class Documento;

// The references the document's elements, prototypes and strata hold to
// the materials of its library.
class MaterialiInUso
{
public:
    MaterialiInUso() = delete;

    // Before material leaves the library: every element (walls and their
    // openings, slabs, stairs, meshes, rectangles, circles, the contents of
    // objects), every prototype and every stratum that points to it points
    // to none. The material stays alive and in no list is it removed.
    static void testMaterialAllEntities(Documento* doc, CTipoMateriale* material);
    // The same walk for many materials at once: each key's references
    // point to its value (none for a null value).
    static void sostituisciMateriali(Documento* doc, const QHash<CTipoMateriale*, CTipoMateriale*>& map);
};
