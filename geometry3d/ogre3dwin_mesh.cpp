// The meshes of the drawing as 3D meshes: positions from the plan points and
// their heights over the mesh's level, texture coordinates kept or projected.
#include "document/finestradocumento.h"
#include "geometry3d/ogre3dwin.h"

#include <array>
#include <string>
#include <vector>

#include <QGraphicsItem>
#include <QWindow>

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "styles/ctipomateriale.h"

namespace {

struct Triangoli
{
    std::vector<Ogre::Vector3> punti;
    std::vector<Ogre::Vector2> uv;
    std::vector<std::array<Ogre::uint32, 3>> facce;
};

CTipoLucRec* pianoDi(const QGraphicsItem* item)
{
    for (QGraphicsItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (auto* floor = qgraphicsitem_cast<CTipoLucRec*>(p))
            return floor;
    }
    return nullptr;
}

// Texture coordinates along the mapping axis, one unit per metre.
Ogre::Vector2 proiezione(int mappatura, const Ogre::Vector3& p)
{
    switch (mappatura) {
    case 1: return {p.z / 100, -p.y / 100};
    case 2: return {p.x / 100, -p.y / 100};
    default: return {p.x / 100, p.z / 100};
    }
}

void aggiungiPunto(Triangoli& t, CTipoMeshRec* mesh, double level, QPointF plan, double height)
{
    const QPointF s = mesh->mapToScene(plan);
    t.punti.emplace_back(Ogre::Real(s.x()), Ogre::Real(level + height), Ogre::Real(s.y()));
}

Triangoli triangoliTri(CTipoMeshRec* mesh)
{
    Triangoli t;
    const double level = mesh->getAbsoluteQuote();
    const int n = mesh->vertici.size();
    for (int i = 0; i < n; ++i)
        aggiungiPunto(t, mesh, level, mesh->vertici.at(i), mesh->ztry.value(i));
    const bool uv = mesh->uv.size() == n;
    for (int i = 0; i < n; ++i) {
        const QPointF c = uv ? mesh->uv.at(i) : QPointF();
        t.uv.push_back(uv ? Ogre::Vector2(Ogre::Real(c.x()), Ogre::Real(c.y()))
                          : proiezione(mesh->tipoMappatura, t.punti[size_t(i)]));
    }
    for (const TipoTryMesh* tri : mesh->triMesh) {
        if (!tri)
            continue;
        const int a = tri->pointIndices[0], b = tri->pointIndices[1], c = tri->pointIndices[2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue;
        t.facce.push_back({Ogre::uint32(a), Ogre::uint32(b), Ogre::uint32(c)});
    }
    return t;
}

// Each cell as two triangles, as a grid turned into triangles is split.
Triangoli triangoliGriglia(CTipoMeshRec* mesh)
{
    Triangoli t;
    const double level = mesh->getAbsoluteQuote();
    const auto& rows = mesh->m_rigaGrid;
    const int columns = rows.isEmpty() || !rows.first() ? 0 : rows.first()->poly.size();
    for (const RigaGridQObject* row : rows) {
        for (int j = 0; j < columns; ++j) {
            const bool present = row && j < row->poly.size();
            aggiungiPunto(t, mesh, level, present ? row->poly.at(j) : QPointF(),
                          present ? row->zgrid.value(j) : 0);
            t.uv.push_back(proiezione(mesh->tipoMappatura, t.punti.back()));
        }
    }
    for (int i = 1; i < rows.size(); ++i) {
        for (int j = 0; j + 1 < columns; ++j) {
            const auto a = Ogre::uint32((i - 1) * columns + j);
            const auto e = Ogre::uint32(columns);
            t.facce.push_back({a, a + 1, a + e});
            t.facce.push_back({a + 1, a + e + 1, a + e});
        }
    }
    return t;
}

Ogre::Entity* costruisci(Ogre::SceneManager* manager, CTipoMeshRec* mesh, const Triangoli& t,
                         const std::string& name)
{
    if (t.facce.empty())
        return nullptr;
    // Smoothed surfaces share their corners; the others show every face flat.
    const bool smooth = mesh->smussaSuperficie;
    std::vector<Ogre::Vector3> normals(t.punti.size(), Ogre::Vector3::ZERO);
    const auto faceNormal = [&](const std::array<Ogre::uint32, 3>& f) {
        const Ogre::Vector3 n = (t.punti[f[1]] - t.punti[f[0]]).crossProduct(t.punti[f[2]] - t.punti[f[0]]);
        return n.isZeroLength() ? Ogre::Vector3::UNIT_Y : n.normalisedCopy();
    };
    if (smooth) {
        for (const auto& f : t.facce) {
            const Ogre::Vector3 n = faceNormal(f);
            for (Ogre::uint32 k : f)
                normals[k] += n;
        }
        for (Ogre::Vector3& n : normals)
            n = n.isZeroLength() ? Ogre::Vector3::UNIT_Y : n.normalisedCopy();
    }
    const CTipoMateriale* material = mesh->materiale();
    const std::string materialName = material ? material->nomeMateriale.toStdString() : "BaseWhite";

    Ogre::ManualObject* builder = manager->createManualObject();
    builder->begin(materialName, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    if (smooth) {
        for (size_t i = 0; i < t.punti.size(); ++i) {
            builder->position(t.punti[i]);
            builder->normal(normals[i]);
            builder->textureCoord(t.uv[i]);
        }
        for (const auto& f : t.facce)
            builder->triangle(f[0], f[1], f[2]);
    } else {
        Ogre::uint32 next = 0;
        for (const auto& f : t.facce) {
            const Ogre::Vector3 n = faceNormal(f);
            for (Ogre::uint32 k : f) {
                builder->position(t.punti[k]);
                builder->normal(n);
                builder->textureCoord(t.uv[k]);
            }
            builder->triangle(next, next + 1, next + 2);
            next += 3;
        }
    }
    builder->end();
    Ogre::MeshPtr shape = builder->convertToMesh(name);
    manager->destroyManualObject(builder);

    Ogre::Entity* entity = manager->createEntity(shape);
    manager->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
    entity->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<QGraphicsItem*>(mesh)));
    mesh->setOgre3DModel(entity);
    return entity;
}

bool mostratoIn3D(CTipoMeshRec* mesh)
{
    CTipoLucRec* floor = pianoDi(mesh);
    return floor && floor->pianoVisibileSu3D();
}

} // namespace

void Ogre3DWin::addMesh(CTipoMeshRec* mesh)
{
    if (!mesh)
        return;
    if (mesh->m_tipoMesh == kTriMesh)
        addTrimesh(mesh);
    else
        addGridmesh(mesh);
}

Ogre::Entity* Ogre3DWin::addTrimesh(CTipoMeshRec* mesh)
{
    if (!m_sceneMgr || !mesh || !mostratoIn3D(mesh))
        return nullptr;
    return costruisci(m_sceneMgr, mesh, triangoliTri(mesh),
                      "trimesh" + std::to_string(++m_meshCounter) + ".mesh");
}

Ogre::Entity* Ogre3DWin::addGridmesh(CTipoMeshRec* mesh)
{
    if (!m_sceneMgr || !mesh || !mostratoIn3D(mesh))
        return nullptr;
    return costruisci(m_sceneMgr, mesh, triangoliGriglia(mesh),
                      "gridmesh" + std::to_string(++m_meshCounter) + ".mesh");
}

void Ogre3DWin::updateMesh(CTipoMeshRec* mesh)
{
    if (!m_sceneMgr || !mesh || !mostratoIn3D(mesh) || !m_window || !m_window->finestra()->mainOgre3D()
        || !m_window->finestra()->mainOgre3D()->isVisible())
        return;
    if (auto* old = dynamic_cast<Ogre::Entity*>(mesh->get3DOgreModel())) {
        // The shape built for it goes with it, or every rebuild would keep one.
        const Ogre::MeshPtr shape = old->getParentSceneNode() ? old->getMesh() : Ogre::MeshPtr();
        destroyEntity(old);
        if (shape)
            Ogre::MeshManager::getSingleton().remove(shape);
        mesh->setOgre3DModel(nullptr);
    }
    Ogre::Entity* entity = mesh->m_tipoMesh == kTriMesh ? addTrimesh(mesh) : addGridmesh(mesh);
    mesh->setOgre3DModel(entity);
}
