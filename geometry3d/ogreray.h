#pragma once

#include <cstdint>
#include <vector>

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre {
class Entity;
class MovableObject;
class RaySceneQuery;
class SceneManager;
} // namespace Ogre

// One pick in the 3D view, exact to the triangle: the scene query gives the
// entities whose boxes the ray crosses, nearest first, and their triangles
// are then tested, both faces, until a box starts beyond the nearest hit.
// On the 3D view's scene the boxes come from its index, so the cost follows
// what lies near the ray, not the size of the model. Triangles are read from the copies in memory
// the builders keep beside the GPU buffers, never from the GPU.
class OgreRay
{
public:
    explicit OgreRay(Ogre::SceneManager* sceneManager);
    ~OgreRay();
    OgreRay(const OgreRay&) = delete;
    OgreRay& operator=(const OgreRay&) = delete;

    // The body hit first along the ray (an entity, or the record of a body
    // a batch draws), with the point in hit; null when no triangle is hit.
    Ogre::MovableObject* corpoColpito(const Ogre::Vector3& origin, const Ogre::Vector3& direction,
                                      Ogre::Vector3& hit);
    // The same when an entity was hit, else null.
    Ogre::Entity* RaycastFromPoint(const Ogre::Vector3& origin, const Ogre::Vector3& direction, Ogre::Vector3& hit);

    // The entity's triangles in world positions: vertices, and three
    // indices into them a triangle. Shared vertex data appears once. A
    // buffer with no copy in memory is not read: its vertices and the
    // indices into them are left out.
    static void GetMeshInformation(const Ogre::Entity* entity, std::vector<Ogre::Vector3>& vertices,
                                   std::vector<std::uint64_t>& indices, const Ogre::Vector3& position,
                                   const Ogre::Quaternion& orientation, const Ogre::Vector3& scale);

    bool valida() const { return m_query != nullptr; }

private:
    Ogre::SceneManager* m_sceneManager = nullptr;
    Ogre::RaySceneQuery* m_query = nullptr;
    // The query streams its boxes nearest first.
    bool m_ordinata = false;
};
