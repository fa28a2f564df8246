/*
 * Explodes a proxy into simpler entities and sends each to the builder for its kind; a part of
 * another kind makes nothing. When the entity is no proxy or does not explode, the base class
 * handles it instead.
 */
#include "oddbproxyentity_dumper.h"

#include "exprotocolextension.h"

void OdDbProxyEntity_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    auto* proxy = OdDbProxyEntity::cast(entity);
    // Owns the exploded parts, which are destroyed on return: a builder's pointer to one is good
    // only until then.
    std::vector<std::unique_ptr<OdDbEntity>> parts;
    if (!proxy || proxy->explode(parts) != eOk) {
        EntitaNonImportata::dump(entity, indent, parent);
        return;
    }
    // Lines and 2D polylines take the proxy's pen, the rest their own.
    for (const std::unique_ptr<OdDbEntity>& part : parts) {
        OdDbEntity* p = part.get();
        if (auto* solid = OdDbSolid::cast(p))
            faiSolid(solid, solid, parent, *contesto);
        else if (auto* line = OdDbLine::cast(p))
            faiLine(line, entity, parent, *contesto);
        else if (OdDb3dPolyline::cast(p))
            fai3dPolyline(p, parent, indent, *contesto);
        else if (auto* mesh = OdDbPolygonMesh::cast(p))
            faiPolygonMesh(mesh, mesh, parent, *contesto);
        else if (auto* polyline = OdDb2dPolyline::cast(p))
            fai2dPolyline(polyline, entity, parent, *contesto);
    }
}
