#include "geometry3d/ogreray.h"

#include <cstring>

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include "core/tracce.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/scenaindicizzata.h"

namespace {

// The highest query bit: every element entity has it, the section planes
// (which keep only their own bit) do not.
constexpr Ogre::uint32 kMascheraPick = 0x80000000;

// Positions of one vertex data appended in world coordinates; false when
// its buffer keeps no copy in memory and so was not read.
bool aggiungiVertici(const Ogre::VertexData* data, std::vector<Ogre::Vector3>& out, const Ogre::Vector3& position,
                     const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
{
    if (!data)
        return false;
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!element)
        return false;
    const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    // Locking a write-only buffer without its copy would stall on the
    // driver or fail; such a buffer has nothing to give here.
    if (!Lotti3D::leggibile(buffer.get()))
        return false;
    const size_t stride = buffer->getVertexSize();
    const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    for (size_t i = 0; i < data->vertexCount; ++i) {
        float p[3];
        std::memcpy(p, bytes + (data->vertexStart + i) * stride + element->getOffset(), sizeof p);
        out.push_back(orientation * (Ogre::Vector3(p[0], p[1], p[2]) * scale) + position);
    }
    buffer->unlock();
    return true;
}

// The triangles of the boxes met, in the order they come; the nearest hit
// so far.
struct Ricerca : Ogre::RaySceneQueryListener
{
    explicit Ricerca(const Ogre::Ray& r)
        : ray(r)
    {
    }

    bool queryResult(Ogre::MovableObject* movable, Ogre::Real distance) override
    {
        // Boxes come nearest first: one met beyond the nearest triangle
        // cannot hold a nearer one.
        if (closest >= 0 && distance > closest)
            return false;
        if (!movable)
            return true;
        const Ogre::Node* node = movable->getParentNode();
        // A body its floor's batch draws is shown all the same, and read
        // from the batch; the batch itself stands for no element.
        if (const CorpoInLotto* record = Lotti3D::record(movable)) {
            if (!node || !record->getVisible())
                return true;
            Lotti3D::triangoli(record, vertices, indices);
        } else {
            if (movable->getMovableType() != "Entity")
                return true;
            auto* entity = static_cast<Ogre::Entity*>(movable);
            // What the view does not show is not picked: the ray goes on.
            if (!node || Lotti3D::lotto(entity) || !entity->isVisible())
                return true;
            OgreRay::GetMeshInformation(entity, vertices, indices, node->_getDerivedPosition(),
                                        node->_getDerivedOrientation(), node->_getDerivedScale());
        }
        bool nearer = false;
        for (size_t k = 0; k + 2 < indices.size(); k += 3) {
            const std::pair<bool, Ogre::Real> t = Ogre::Math::intersects(
                ray, vertices[size_t(indices[k])], vertices[size_t(indices[k + 1])], vertices[size_t(indices[k + 2])],
                true, true);
            if (t.first && (closest < 0 || t.second < closest)) {
                closest = t.second;
                nearer = true;
            }
        }
        if (nearer) {
            point = ray.getPoint(closest);
            found = movable;
        }
        return true;
    }
    bool queryResult(Ogre::SceneQuery::WorldFragment*, Ogre::Real) override { return true; }

    const Ogre::Ray ray;
    Ogre::Real closest = -1;
    Ogre::Vector3 point;
    Ogre::MovableObject* found = nullptr;
    std::vector<Ogre::Vector3> vertices;
    std::vector<std::uint64_t> indices;
};

} // namespace

OgreRay::OgreRay(Ogre::SceneManager* sceneManager)
    : m_sceneManager(sceneManager)
    , m_ordinata(dynamic_cast<ScenaIndicizzata*>(sceneManager) != nullptr)
{
    if (sceneManager)
        m_query = sceneManager->createRayQuery(Ogre::Ray(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z), kMascheraPick);
    if (!m_query) {
        qCDebug(lcTraccia) << "Failed to create Ogre::RaySceneQuery instance\n";
        return;
    }
    m_query->setSortByDistance(true, 0);
}

OgreRay::~OgreRay()
{
    if (m_query && m_sceneManager)
        m_sceneManager->destroyQuery(m_query);
}

Ogre::Entity* OgreRay::RaycastFromPoint(const Ogre::Vector3& origin, const Ogre::Vector3& direction,
                                        Ogre::Vector3& hit)
{
    Ogre::Vector3 at;
    auto* entity = dynamic_cast<Ogre::Entity*>(corpoColpito(origin, direction, at));
    if (entity)
        hit = at;
    return entity;
}

Ogre::MovableObject* OgreRay::corpoColpito(const Ogre::Vector3& origin, const Ogre::Vector3& direction,
                                           Ogre::Vector3& hit)
{
    if (!m_query)
        return nullptr;
    const Ogre::Ray ray(origin, direction);
    m_query->setRay(ray);
    Ricerca search(ray);
    if (m_ordinata) {
        // The index hands the boxes over nearest first and stops when told.
        m_query->execute(&search);
    } else {
        // A copy: the query's own list lives only until its next run.
        const Ogre::RaySceneQueryResult results = m_query->execute();
        for (const Ogre::RaySceneQueryResultEntry& entry : results)
            if (!search.queryResult(entry.movable, entry.distance))
                break;
    }
    if (!search.found)
        return nullptr;
    hit = search.point;
    return search.found;
}

void OgreRay::GetMeshInformation(const Ogre::Entity* entity, std::vector<Ogre::Vector3>& vertices,
                                 std::vector<std::uint64_t>& indices, const Ogre::Vector3& position,
                                 const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
{
    vertices.clear();
    indices.clear();
    if (!entity)
        return;
    const Ogre::MeshPtr& mesh = entity->getMesh();
    if (!mesh)
        return;
    const bool skinned = entity->hasSkeleton();
    if (skinned)
        const_cast<Ogre::Entity*>(entity)->_updateAnimation();

    // Counting pass, for one allocation each.
    size_t vertexCount = 0;
    size_t indexCount = 0;
    bool sharedCounted = false;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* sub = mesh->getSubMesh(i);
        if (sub->useSharedVertices) {
            if (!sharedCounted && mesh->sharedVertexData) {
                vertexCount += mesh->sharedVertexData->vertexCount;
                sharedCounted = true;
            }
        } else if (sub->vertexData) {
            vertexCount += sub->vertexData->vertexCount;
        }
        if (sub->indexData)
            indexCount += sub->indexData->indexCount;
    }
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);

    bool sharedAdded = false;
    bool sharedRead = false;
    size_t sharedOffset = 0;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* sub = mesh->getSubMesh(i);
        const Ogre::VertexData* data = nullptr;
        if (sub->useSharedVertices)
            data = skinned ? entity->_getSkelAnimVertexData() : mesh->sharedVertexData;
        else
            data = skinned ? entity->getSubEntity(i)->_getSkelAnimVertexData() : sub->vertexData;

        size_t offset = vertices.size();
        bool read = false;
        if (sub->useSharedVertices) {
            if (!sharedAdded) {
                sharedOffset = vertices.size();
                sharedRead = aggiungiVertici(data, vertices, position, orientation, scale);
                sharedAdded = true;
            }
            offset = sharedOffset;
            read = sharedRead;
        } else {
            read = aggiungiVertici(data, vertices, position, orientation, scale);
        }

        const Ogre::IndexData* indexData = sub->indexData;
        const Ogre::HardwareIndexBufferSharedPtr buffer =
            indexData ? indexData->indexBuffer : Ogre::HardwareIndexBufferSharedPtr();
        if (!buffer)
            break;
        if (!read || !Lotti3D::leggibile(buffer.get()))
            continue;
        const size_t count = (indexData->indexCount / 3) * 3;
        const size_t limit = vertices.size();
        const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
        const void* bytes = buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY);
        for (size_t k = 0; k < count; ++k) {
            const size_t at = indexData->indexStart + k;
            const std::uint64_t index = wide ? static_cast<const Ogre::uint32*>(bytes)[at]
                                             : static_cast<const Ogre::uint16*>(bytes)[at];
            indices.push_back(index + offset);
        }
        buffer->unlock();
        // An index beyond the vertices read would send the test outside
        // them: such a triangle list is dropped whole.
        for (size_t k = indices.size() - count; k < indices.size(); ++k) {
            if (indices[k] >= limit) {
                indices.resize(indices.size() - count);
                break;
            }
        }
    }
}
