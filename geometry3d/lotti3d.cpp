#include "geometry3d/lotti3d.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/ogre3dwin.h"

namespace {

constexpr const char* kLotto = "lotto3d";
constexpr const char* kInLotto = "inLotto3d";
constexpr size_t kPasso = Lotti3D::kFloat * sizeof(float);

// The layout every element builder writes: position, normal, one pair of
// texture coordinates, interleaved in one buffer with a copy in memory.
bool vertici(const Ogre::VertexData* data)
{
    if (!data || data->vertexCount == 0)
        return false;
    const Ogre::VertexDeclaration* decl = data->vertexDeclaration;
    const Ogre::VertexElement* p = decl->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* n = decl->findElementBySemantic(Ogre::VES_NORMAL);
    const Ogre::VertexElement* t = decl->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 0);
    if (decl->getElementCount() != 3 || !p || !n || !t || p->getSource() != 0 || n->getSource() != 0
        || t->getSource() != 0 || p->getOffset() != 0 || n->getOffset() != 12 || t->getOffset() != 24
        || p->getType() != Ogre::VET_FLOAT3 || n->getType() != Ogre::VET_FLOAT3
        || t->getType() != Ogre::VET_FLOAT2)
        return false;
    const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(0);
    return buffer && buffer->hasShadowBuffer() && buffer->getVertexSize() == kPasso;
}

// A body that a batch can draw as it is drawn alone: an element's own mesh
// on its own node below the root, only moved, plain opaque triangles.
bool unibile(Ogre::SceneManager* manager, Ogre::Entity* entity)
{
    const auto& bindings = entity->getUserObjectBindings();
    if (!bindings.getUserAny(Ogre3DWin::kMeshPropria).has_value() || !bindings.getUserAny().has_value()
        || !entity->getVisible()
        || entity->getVisibilityFlags() != Ogre::MovableObject::getDefaultVisibilityFlags()
        || entity->hasSkeleton() || entity->hasVertexAnimation()
        || entity->getRenderQueueGroup() != Ogre::RENDER_QUEUE_MAIN)
        return false;
    // A frame hangs below its wall's node, turned by the wall's axis.
    const Ogre::SceneNode* node = entity->getParentSceneNode();
    const Ogre::SceneNode* parent = node ? node->getParentSceneNode() : nullptr;
    if (!parent
        || (parent != manager->getRootSceneNode()
            && parent->getParentSceneNode() != manager->getRootSceneNode())
        || node->numAttachedObjects() != 1 || !node->isInSceneGraph()
        || node->_getDerivedScale() != Ogre::Vector3::UNIT_SCALE)
        return false;
    const Ogre::MeshPtr& mesh = entity->getMesh();
    if (!mesh || mesh->getNumSubMeshes() == 0 || mesh->getNumSubMeshes() != entity->getNumSubEntities())
        return false;
    for (unsigned i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* sub = mesh->getSubMesh(i);
        const Ogre::SubEntity* own = entity->getSubEntity(i);
        if (sub->useSharedVertices || sub->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST
            || !vertici(sub->vertexData) || !sub->indexData || !sub->indexData->indexBuffer
            || sub->indexData->indexBuffer->getType() != Ogre::HardwareIndexBuffer::IT_32BIT
            || !sub->indexData->indexBuffer->hasShadowBuffer() || !own->isVisible() || !own->getMaterial()
            || own->getMaterial()->isTransparent())
            return false;
    }
    return true;
}

} // namespace

bool Lotti3D::lotto(const Ogre::Entity* entity)
{
    return entity && entity->getUserObjectBindings().getUserAny(kLotto).has_value();
}

bool Lotti3D::inLotto(const Ogre::Entity* entity)
{
    return entity && entity->getUserObjectBindings().getUserAny(kInLotto).has_value();
}

void Lotti3D::costruisci(Ogre::SceneManager* manager, const QList<CTipoLucRec*>& floors)
{
    if (!manager)
        return;
    for (CTipoLucRec* floor : floors) {
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        // By material: each material draws once a floor.
        std::map<std::string, Gruppo> gruppi;
        for (QGraphicsItem* child : floor->childItems()) {
            auto* element = dynamic_cast<CTipiElementi*>(child);
            auto* entity = element ? dynamic_cast<Ogre::Entity*>(element->get3DOgreModel()) : nullptr;
            if (!entity || element->deleted())
                continue;
            // The body, then the frames on the child nodes of its node.
            std::vector<Ogre::Entity*> bodies{entity};
            for (const Ogre::Node* sub : entity->getParentSceneNode()->getChildren())
                for (Ogre::MovableObject* object :
                     static_cast<const Ogre::SceneNode*>(sub)->getAttachedObjects())
                    if (auto* frame = dynamic_cast<Ogre::Entity*>(object))
                        bodies.push_back(frame);
            for (Ogre::Entity* body : bodies)
                if (!m_parti.contains(body) && unibile(manager, body))
                    aggiungi(gruppi, body);
        }
        unisci(manager, gruppi);
    }
}

void Lotti3D::aggiungi(std::map<std::string, Gruppo>& gruppi, Ogre::Entity* entity)
{
    const Ogre::SceneNode* node = entity->getParentSceneNode();
    const Ogre::Vector3 at = node->_getDerivedPosition();
    const Ogre::Quaternion turn = node->_getDerivedOrientation();
    const Ogre::MeshPtr& mesh = entity->getMesh();
    for (unsigned i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* sub = mesh->getSubMesh(i);
        const std::string material = entity->getSubEntity(i)->getMaterialName();
        Gruppo& g = gruppi[material];
        const Ogre::VertexData* data = sub->vertexData;
        Parte part;
        part.sub = sub;
        part.indice = i;
        part.primoVertice = g.vertici.size() / kFloat;
        part.vertici = data->vertexCount;
        part.primoIndice = g.indici.size();
        const Ogre::HardwareVertexBufferSharedPtr vb = data->vertexBufferBinding->getBuffer(0);
        const auto* bytes = static_cast<const unsigned char*>(vb->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (size_t k = 0; k < data->vertexCount; ++k) {
            float v[8];
            std::memcpy(v, bytes + (data->vertexStart + k) * kPasso, sizeof v);
            const Ogre::Vector3 p = turn * Ogre::Vector3(v[0], v[1], v[2]) + at;
            const Ogre::Vector3 n = turn * Ogre::Vector3(v[3], v[4], v[5]);
            v[0] = p.x;
            v[1] = p.y;
            v[2] = p.z;
            v[3] = n.x;
            v[4] = n.y;
            v[5] = n.z;
            g.vertici.insert(g.vertici.end(), v, v + 8);
        }
        vb->unlock();
        const Ogre::IndexData* id = sub->indexData;
        const auto* idx =
            static_cast<const Ogre::uint32*>(id->indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (size_t k = 0; k < id->indexCount; ++k) {
            const Ogre::uint32 j = idx[id->indexStart + k];
            g.indici.push_back(j < data->vertexCount ? Ogre::uint32(part.primoVertice + j)
                                                     : Ogre::uint32(part.primoVertice));
        }
        id->indexBuffer->unlock();
        part.indici = id->indexCount;
        g.parti.emplace_back(entity, part);
    }
}

void Lotti3D::unisci(Ogre::SceneManager* manager, std::map<std::string, Gruppo>& gruppi)
{
    if (gruppi.empty())
        return;
    const std::string name = "lotto" + std::to_string(++m_numero) + ".mesh";
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    Ogre::AxisAlignedBox bounds;
    std::vector<std::pair<Ogre::Entity*, Parte>> tutte;
    for (auto& [material, g] : gruppi) {
        const size_t n = g.vertici.size() / kFloat;
        Ogre::SubMesh* sub = sottomesh(*mesh, g.vertici, g.indici);
        sub->setMaterialName(material, Ogre::RGN_AUTODETECT);
        for (size_t k = 0; k < n; ++k)
            bounds.merge(Ogre::Vector3(g.vertici[k * kFloat], g.vertici[k * kFloat + 1], g.vertici[k * kFloat + 2]));
        for (auto& [entity, part] : g.parti) {
            part.sub = sub;
            tutte.emplace_back(entity, part);
        }
    }
    mesh->_setBounds(bounds, false);
    mesh->_setBoundingSphereRadius(bounds.isFinite() ? bounds.getHalfSize().length() : 0);
    mesh->load();
    Ogre::Entity* batch = manager->createEntity(mesh);
    batch->getUserObjectBindings().setUserAny(kLotto, Ogre::Any(true));
    batch->getUserObjectBindings().setUserAny(Ogre3DWin::kMeshPropria, Ogre::Any(true));
    // Picked, boxed and selected through its bodies, never itself.
    batch->setQueryFlags(0);
    batch->setCastShadows(false);
    manager->getRootSceneNode()->createChildSceneNode()->attachObject(batch);
    for (auto& [entity, part] : tutte) {
        if (!m_parti.contains(entity)) {
            entity->setVisibilityFlags(0);
            entity->getUserObjectBindings().setUserAny(kInLotto, Ogre::Any(true));
            m_lottoDi.insert(entity, batch);
        }
        m_parti[entity] << part;
    }
    for (auto& [entity, part] : tutte) {
        QVector<Parte>& parts = m_parti[entity];
        std::sort(parts.begin(), parts.end(),
                  [](const Parte& a, const Parte& b) { return a.indice < b.indice; });
    }
}

Ogre::SubMesh* Lotti3D::sottomesh(Ogre::Mesh& mesh, const std::vector<float>& vertices,
                                  const std::vector<Ogre::uint32>& indices)
{
    const size_t n = vertices.size() / kFloat;
    Ogre::SubMesh* sub = mesh.createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vb =
        buffers.createVertexBuffer(kPasso, n, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vb->writeData(0, vertices.size() * sizeof(float), vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vb);
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = n;
    Ogre::HardwareIndexBufferSharedPtr ib =
        buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(),
                                  Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    ib->writeData(0, indices.size() * sizeof(Ogre::uint32), indices.data(), true);
    sub->indexData->indexBuffer = ib;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = indices.size();
    return sub;
}

void Lotti3D::togli(Ogre::Entity* body)
{
    const auto it = m_parti.find(body);
    if (it == m_parti.end())
        return;
    for (const Parte& part : qAsConst(*it)) {
        // Degenerate triangles draw nothing: the batch keeps its size.
        const std::vector<Ogre::uint32> nulli(part.indici, Ogre::uint32(part.primoVertice));
        part.sub->indexData->indexBuffer->writeData(part.primoIndice * sizeof(Ogre::uint32),
                                                    nulli.size() * sizeof(Ogre::uint32), nulli.data());
    }
    m_parti.erase(it);
    m_lottoDi.remove(body);
    body->getUserObjectBindings().eraseUserAny(kInLotto);
    body->setVisibilityFlags(Ogre::MovableObject::getDefaultVisibilityFlags());
}

void Lotti3D::svuota()
{
    m_parti.clear();
    m_lottoDi.clear();
}
