#include "geometry3d/lotti3d.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <OgreEdgeListBuilder.h>
#include <OgreDefaultHardwareBufferManager.h>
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
// A shadow volume addresses a submesh's corners and their extruded copies
// with 16-bit indices: with cast shadows a batch's submesh holds at most
// this many corners.
constexpr size_t kVerticiOmbra = 32767;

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
    return buffer && Lotti3D::leggibile(buffer.get()) && buffer->getVertexSize() == kPasso;
}

// A body that a batch can draw as it is drawn alone: an element's own mesh
// on its own node below the root, only moved, plain opaque triangles.
bool unibile(Ogre::SceneManager* manager, Ogre::Entity* entity, bool shadows)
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
            || !vertici(sub->vertexData) || (shadows && sub->vertexData->vertexCount > kVerticiOmbra)
            || !sub->indexData || !sub->indexData->indexBuffer
            || sub->indexData->indexBuffer->getType() != Ogre::HardwareIndexBuffer::IT_32BIT
            || !Lotti3D::leggibile(sub->indexData->indexBuffer.get()) || !own->isVisible() || !own->getMaterial()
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

void Lotti3D::costruisci(Ogre::SceneManager* manager, const QList<CTipoLucRec*>& floors, bool shadows)
{
    m_ombre = shadows;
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
                if (!m_parti.contains(body) && unibile(manager, body, shadows))
                    aggiungi(gruppi, body);
        }
        unisci(manager, gruppi, shadows);
    }
    fuoriDalGrafo(manager);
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
        // With cast shadows a full submesh of the material gives way to a
        // new one.
        std::string key = material + '\n' + std::to_string(m_pezzo[material]);
        if (m_ombre && gruppi[key].vertici.size() / kFloat + sub->vertexData->vertexCount > kVerticiOmbra)
            key = material + '\n' + std::to_string(++m_pezzo[material]);
        Gruppo& g = gruppi[key];
        g.materiale = material;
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

void Lotti3D::unisci(Ogre::SceneManager* manager, std::map<std::string, Gruppo>& gruppi, bool shadows)
{
    m_pezzo.clear();
    if (gruppi.empty())
        return;
    const std::string name = "lotto" + std::to_string(++m_numero) + ".mesh";
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    // Built on no submesh, the mesh's list of edges is marked made and
    // stays empty until the bodies' own take its place: the mesh then
    // frees them with itself and never makes one of its own.
    if (shadows)
        mesh->buildEdgeList();
    Ogre::AxisAlignedBox bounds;
    std::vector<std::pair<Ogre::Entity*, Parte>> tutte;
    for (auto& [key, g] : gruppi) {
        const size_t n = g.vertici.size() / kFloat;
        Ogre::SubMesh* sub = sottomesh(*mesh, g.vertici, g.indici);
        sub->setMaterialName(g.materiale, Ogre::RGN_AUTODETECT);
        for (size_t k = 0; k < n; ++k)
            bounds.merge(Ogre::Vector3(g.vertici[k * kFloat], g.vertici[k * kFloat + 1], g.vertici[k * kFloat + 2]));
        for (auto& [entity, part] : g.parti) {
            part.sub = sub;
            tutte.emplace_back(entity, part);
        }
    }
    mesh->_setBounds(bounds, false);
    mesh->_setBoundingSphereRadius(bounds.isFinite() ? bounds.getHalfSize().length() : 0);
    if (shadows)
        spigoli(*mesh, tutte);
    mesh->load();
    Ogre::Entity* batch = manager->createEntity(mesh);
    batch->getUserObjectBindings().setUserAny(kLotto, Ogre::Any(true));
    batch->getUserObjectBindings().setUserAny(Ogre3DWin::kMeshPropria, Ogre::Any(true));
    // Picked, boxed and selected through its bodies, never itself: a pick's
    // ray asks for the highest bit, which it has not; the shadows' query of
    // the casters asks for any and finds it.
    batch->setQueryFlags(1);
    batch->setCastShadows(shadows);
    manager->getRootSceneNode()->createChildSceneNode()->attachObject(batch);
    for (auto& [entity, part] : tutte) {
        if (!m_parti.contains(entity)) {
            entity->setVisibilityFlags(0);
            // Its batch casts its shadow.
            entity->setCastShadows(false);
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

namespace {

// Whether every entity at or below the node is drawn by a batch, and no
// node there shows its box.
bool tuttoNelLotto(const Ogre::SceneNode* node)
{
    if (node->getShowBoundingBox())
        return false;
    for (const Ogre::MovableObject* object : node->getAttachedObjects()) {
        const auto* entity = dynamic_cast<const Ogre::Entity*>(object);
        if (!entity || !Lotti3D::inLotto(entity))
            return false;
    }
    for (const Ogre::Node* child : node->getChildren())
        if (!tuttoNelLotto(static_cast<const Ogre::SceneNode*>(child)))
            return false;
    return true;
}

Ogre::SceneNode* cima(const Ogre::Entity* body)
{
    Ogre::SceneNode* node = body ? body->getParentSceneNode() : nullptr;
    while (node && node->getParentSceneNode() && node->getParentSceneNode()->getParentSceneNode())
        node = node->getParentSceneNode();
    return node;
}

} // namespace

void Lotti3D::fuoriDalGrafo(Ogre::SceneManager* manager)
{
    Ogre::SceneNode* root = manager->getRootSceneNode();
    QSet<Ogre::SceneNode*> tops;
    for (auto it = m_lottoDi.cbegin(); it != m_lottoDi.cend(); ++it)
        if (Ogre::SceneNode* node = cima(it.key()); node && node->getParentSceneNode() == root)
            tops.insert(node);
    for (Ogre::SceneNode* node : qAsConst(tops)) {
        if (!tuttoNelLotto(node))
            continue;
        // Its world transforms and boxes, and their place in the index of
        // boxes that picks, made now: out of the graph no frame makes them.
        node->_update(true, false);
        m_fuori.insert(node);
    }
    if (m_fuori.isEmpty())
        return;
    // The root's children are a list: taken out one by one, each costs a
    // walk of them all; the others are put back in their order instead.
    std::vector<Ogre::Node*> kept;
    kept.reserve(root->numChildren());
    for (Ogre::Node* child : root->getChildren())
        if (!m_fuori.contains(static_cast<Ogre::SceneNode*>(child)))
            kept.push_back(child);
    root->removeAllChildren();
    for (Ogre::Node* child : kept)
        root->addChild(child);
}

void Lotti3D::rientra(const Ogre::Entity* body)
{
    Ogre::SceneNode* node = body ? body->getParentSceneNode() : nullptr;
    while (node && node->getParentSceneNode())
        node = node->getParentSceneNode();
    if (!node || !m_fuori.remove(node))
        return;
    node->getCreator()->getRootSceneNode()->addChild(node);
}

bool Lotti3D::leggibile(const Ogre::HardwareBuffer* buffer)
{
    return buffer && (buffer->hasShadowBuffer() || buffer->isSystemMemory());
}

void Lotti3D::sullaScheda(Ogre::Mesh& mesh)
{
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    for (Ogre::SubMesh* sub : mesh.getSubMeshes()) {
        Ogre::VertexBufferBinding* binding = sub->vertexData ? sub->vertexData->vertexBufferBinding : nullptr;
        for (unsigned short i = 0; binding && i < binding->getBufferCount(); ++i) {
            const Ogre::HardwareVertexBufferSharedPtr old = binding->getBuffer(i);
            if (!old || !old->isSystemMemory())
                continue;
            Ogre::HardwareVertexBufferSharedPtr vb = buffers.createVertexBuffer(
                old->getVertexSize(), old->getNumVertices(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
            vb->copyData(*old);
            binding->setBinding(i, vb);
        }
        Ogre::IndexData* id = sub->indexData;
        if (id && id->indexBuffer && id->indexBuffer->isSystemMemory()) {
            const Ogre::HardwareIndexBufferSharedPtr old = id->indexBuffer;
            Ogre::HardwareIndexBufferSharedPtr ib = buffers.createIndexBuffer(
                old->getType(), old->getNumIndexes(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
            ib->copyData(*old);
            id->indexBuffer = ib;
        }
    }
}

Ogre::SubMesh* Lotti3D::sottomesh(Ogre::Mesh& mesh, const std::vector<float>& vertices,
                                  const std::vector<Ogre::uint32>& indices, bool inMemoria)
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
        inMemoria ? Ogre::HardwareVertexBufferSharedPtr(
                        OGRE_NEW Ogre::DefaultHardwareVertexBuffer(kPasso, n, Ogre::HardwareBuffer::HBU_STATIC))
                  : buffers.createVertexBuffer(kPasso, n, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vb->writeData(0, vertices.size() * sizeof(float), vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vb);
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = n;
    Ogre::HardwareIndexBufferSharedPtr ib =
        inMemoria ? Ogre::HardwareIndexBufferSharedPtr(OGRE_NEW Ogre::DefaultHardwareIndexBuffer(
                        Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC))
                  : buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(),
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
    rientra(body);
    const Ogre::Entity* batch = m_lottoDi.value(body);
    for (const Parte& part : qAsConst(*it)) {
        // Degenerate triangles draw nothing: the batch keeps its size.
        const std::vector<Ogre::uint32> nulli(part.indici, Ogre::uint32(part.primoVertice));
        part.sub->indexData->indexBuffer->writeData(part.primoIndice * sizeof(Ogre::uint32),
                                                    nulli.size() * sizeof(Ogre::uint32), nulli.data());
        if (batch && batch->getCastShadows())
            raccogli(part);
    }
    m_parti.erase(it);
    m_lottoDi.remove(body);
    body->getUserObjectBindings().eraseUserAny(kInLotto);
    body->setVisibilityFlags(Ogre::MovableObject::getDefaultVisibilityFlags());
    body->setCastShadows(true);
}

void Lotti3D::raccogli(const Parte& part)
{
    // The shadows come from the batch's edges, not its triangles: the
    // corners drawn together into the first leave edges and faces of no
    // size, here and in the extruded copy a shadow volume adds.
    const Ogre::VertexData* data = part.sub->vertexData;
    const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!position || part.vertici == 0)
        return;
    const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(position->getSource());
    const size_t stride = buffer->getVertexSize();
    const size_t copies = buffer->getNumVertices() >= 2 * data->vertexCount ? 2 : 1;
    float first[3];
    buffer->readData(part.primoVertice * stride + position->getOffset(), sizeof first, first);
    for (size_t copy = 0; copy < copies; ++copy) {
        const size_t from = (part.primoVertice + copy * data->vertexCount) * stride;
        auto* bytes = static_cast<unsigned char*>(
            buffer->lock(from, part.vertici * stride, Ogre::HardwareBuffer::HBL_NORMAL));
        for (size_t k = 0; k < part.vertici; ++k)
            std::memcpy(bytes + k * stride + position->getOffset(), first, sizeof first);
        buffer->unlock();
    }
}

void Lotti3D::spigoli(Ogre::Mesh& batch, const std::vector<std::pair<Ogre::Entity*, Parte>>& parts)
{
    const size_t groups = batch.getNumSubMeshes();
    std::unordered_map<const Ogre::SubMesh*, size_t> insieme;
    for (unsigned short i = 0; i < groups; ++i)
        insieme[batch.getSubMesh(i)] = i;
    // Each body's parts in the order of its own submeshes, as its own mesh
    // would list its edges.
    std::vector<Ogre::Entity*> bodies;
    std::unordered_map<Ogre::Entity*, std::vector<Parte>> of;
    for (const auto& [entity, part] : parts) {
        auto& list = of[entity];
        if (list.empty())
            bodies.push_back(entity);
        list.push_back(part);
    }
    struct Proprio
    {
        std::unique_ptr<Ogre::EdgeData> edges;
        std::vector<size_t> gruppo;
    };
    std::vector<Proprio> own;
    own.reserve(bodies.size());
    std::vector<size_t> count(groups, 0);
    for (Ogre::Entity* body : bodies) {
        std::vector<Parte>& list = of[body];
        std::sort(list.begin(), list.end(), [](const Parte& a, const Parte& b) { return a.indice < b.indice; });
        Ogre::EdgeListBuilder builder;
        std::vector<std::unique_ptr<Ogre::IndexData>> ranges;
        Proprio p;
        for (size_t j = 0; j < list.size(); ++j) {
            builder.addVertexData(list[j].sub->vertexData);
            auto range = std::make_unique<Ogre::IndexData>();
            range->indexBuffer = list[j].sub->indexData->indexBuffer;
            range->indexStart = list[j].primoIndice;
            range->indexCount = list[j].indici;
            builder.addIndexData(range.get(), j);
            ranges.push_back(std::move(range));
            p.gruppo.push_back(insieme.at(list[j].sub));
        }
        p.edges.reset(builder.build());
        for (size_t j = 0; j < p.gruppo.size() && j < p.edges->edgeGroups.size(); ++j)
            count[p.gruppo[j]] += p.edges->edgeGroups[j].triCount;
        own.push_back(std::move(p));
    }
    auto* merged = OGRE_NEW Ogre::EdgeData();
    merged->isClosed = true;
    merged->edgeGroups.resize(groups);
    size_t total = 0;
    std::vector<size_t> fill(groups);
    for (size_t k = 0; k < groups; ++k) {
        Ogre::EdgeData::EdgeGroup& g = merged->edgeGroups[k];
        g.vertexSet = k;
        g.vertexData = batch.getSubMesh(static_cast<unsigned short>(k))->vertexData;
        g.triStart = total;
        g.triCount = count[k];
        fill[k] = total;
        total += count[k];
    }
    merged->triangles.resize(total);
    merged->triangleFaceNormals.resize(total);
    merged->triangleLightFacings.resize(total);
    for (Proprio& p : own) {
        const Ogre::EdgeData& e = *p.edges;
        std::vector<size_t> dove(e.triangles.size());
        for (size_t j = 0; j < p.gruppo.size() && j < e.edgeGroups.size(); ++j) {
            const Ogre::EdgeData::EdgeGroup& g = e.edgeGroups[j];
            const size_t k = p.gruppo[j];
            for (size_t t = g.triStart; t < g.triStart + g.triCount; ++t) {
                const size_t at = fill[k]++;
                dove[t] = at;
                merged->triangles[at] = e.triangles[t];
                merged->triangles[at].vertexSet = k;
                merged->triangleFaceNormals[at] = e.triangleFaceNormals[t];
            }
        }
        for (size_t j = 0; j < p.gruppo.size() && j < e.edgeGroups.size(); ++j) {
            auto& edges = merged->edgeGroups[p.gruppo[j]].edges;
            for (Ogre::EdgeData::Edge edge : e.edgeGroups[j].edges) {
                for (size_t& t : edge.triIndex)
                    t = t < dove.size() ? dove[t] : dove[edge.triIndex[0]];
                edges.push_back(edge);
            }
        }
        merged->isClosed = merged->isClosed && e.isClosed;
    }
    const Ogre::MeshLodUsage& lod = batch.getLodLevel(0);
    OGRE_DELETE lod.edgeData;
    lod.edgeData = merged;
}

void Lotti3D::svuota()
{
    m_pezzo.clear();
    m_fuori.clear();
    m_parti.clear();
    m_lottoDi.clear();
}
