/*
 * Gathers triangles, smooth meshes and flat meshes in three separate hashes, each keyed by
 * material pointer and holding its items in the order they were added. The first item for a
 * material creates its entry. Materials are not owned: clearing drops the keys and leaves the
 * objects alone.
 */
#include "geometry3d/ospbuckets.h"

#include "core/tracce.h"
#include "styles/ctipomateriale.h"

void OspBuckets::addTriangle(CTipoMateriale* material, const osptri& tri)
{
    hashMat[material].append(tri);
}

void OspBuckets::addMeshSmooth(CTipoMateriale* material, const ospmesh& mesh)
{
    hashMeshSmoothMat[material].append(mesh);
}

void OspBuckets::addMeshFlat(CTipoMateriale* material, const ospmesh& mesh)
{
    hashMeshFlatMat[material].append(mesh);
}

namespace {

template <typename T>
void svuota(QHash<CTipoMateriale*, QVector<T>>& bucket)
{
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
        it->clear();
    bucket.clear();
}

} // namespace

void OspBuckets::clear()
{
    svuota(hashMat);
    svuota(hashMeshSmoothMat);
    svuota(hashMeshFlatMat);
}

void OspBuckets::printTriangles(CTipoMateriale* material) const
{
    // A lookup with constFind adds no entry for a material that has none.
    const auto it = hashMat.constFind(material);
    if (it == hashMat.constEnd()) {
        // Qt's stream operator for QObject reads the object's class and name, so the material must
        // still be alive; null is accepted.
        qCDebug(lcTraccia) << "Nessun triangolo trovato per il materiale:" << static_cast<QObject*>(material);
        return;
    }
    qCDebug(lcTraccia) << "Materiale:" << static_cast<QObject*>(material)
                       << "- Numero di triangoli:" << it->size();
    int k = 0;
    for (const osptri& tri : *it) {
        qCDebug(lcTraccia) << "Triangolo" << ++k;
        for (int i = 0; i < 3; ++i) {
            qCDebug(lcTraccia) << "  Vertice" << i << ":" << tri.position[i];
            qCDebug(lcTraccia) << "  UV" << i << ":" << tri.texCoord[i];
        }
    }
}

void OspBuckets::printMaterials() const
{
    qCDebug(lcTraccia) << "Lista dei materiali:";
    // A material present in more than one hash is listed once for each.
    for (auto* key : hashMat.keys())
        qCDebug(lcTraccia) << static_cast<QObject*>(key);
    for (auto* key : hashMeshFlatMat.keys())
        qCDebug(lcTraccia) << static_cast<QObject*>(key);
    for (auto* key : hashMeshSmoothMat.keys())
        qCDebug(lcTraccia) << static_cast<QObject*>(key);
}
