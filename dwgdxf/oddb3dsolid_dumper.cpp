/*
 * Decomposes a solid and builds a mesh from each polyface mesh found, whether the decomposition is
 * itself one or is a block reference that has to be exploded first. The base class takes the
 * entity over when no mesh was built.
 */
#include "oddb3dsolid_dumper.h"

#include "exprotocolextension.h"

void OdDb3dSolid_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    auto* solid = OdDb3dSolid::cast(entity);
    if (!solid)
        return;
    OdDbObjectId replaceId;
    bool exchangeXData = false;
    const std::unique_ptr<OdDbEntity> parts = solid->decomposeForSave(OdDb::vAC09, replaceId, exchangeXData);
    bool fatto = false;
    if (OdDbPolyFaceMesh::cast(parts.get())) {
        creaTriMesh(parts.get(), parent, *contesto);
        fatto = true;
    } else if (auto* block = OdDbBlockReference::cast(parts.get())) {
        std::vector<std::unique_ptr<OdDbEntity>> meshes;
        if (block->explode(meshes) == eOk) {
            for (const std::unique_ptr<OdDbEntity>& m : meshes) {
                if (OdDbPolyFaceMesh::cast(m.get())) {
                    creaTriMesh(m.get(), parent, *contesto);
                    fatto = true;
                }
            }
        }
    }
    // Also reached when the explosion fails or yields other entities only; a single mesh is enough
    // to skip it.
    if (!fatto)
        EntitaNonImportata::dump(entity, indent, parent);
}
