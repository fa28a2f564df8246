#include "geometry3d/sfera3d.h"

#include <cmath>
#include <vector>

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

void createSphere(const std::string& name, float radius, int rings, int segments)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    mesh->sharedVertexData = OGRE_NEW Ogre::VertexData();
    sub->useSharedVertices = true;
    Ogre::VertexData* data = mesh->sharedVertexData;
    Ogre::VertexDeclaration* decl = data->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    const size_t vertices = size_t(rings + 1) * size_t(segments + 1);
    const size_t indexCount = 6 * size_t(rings) * size_t(segments + 1);
    data->vertexCount = vertices;
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vb =
        buffers.createVertexBuffer(decl->getVertexSize(0), vertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    data->vertexBufferBinding->setBinding(0, vb);
    Ogre::HardwareIndexBufferSharedPtr ib = buffers.createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);

    std::vector<float> v;
    v.reserve(vertices * 8);
    std::vector<Ogre::uint16> idx;
    idx.reserve(indexCount);
    const float dr = float(M_PI) / float(rings);
    const float ds = 2 * float(M_PI) / float(segments);
    int n = 0;
    for (int r = 0; r <= rings; ++r) {
        const float rho = radius * std::sin(float(r) * dr);
        const float y = radius * std::cos(float(r) * dr);
        for (int s = 0; s <= segments; ++s) {
            const Ogre::Vector3 p(rho * std::sin(float(s) * ds), y, rho * std::cos(float(s) * ds));
            const Ogre::Real length = p.length();
            const Ogre::Vector3 normal = length > 0 ? p / length : p;
            v.insert(v.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, float(s) / float(segments),
                               float(r) / float(rings)});
            if (r < rings) {
                for (int k : {n + segments + 1, n, n + segments, n + segments + 1, n + 1, n})
                    idx.push_back(Ogre::uint16(k));
                ++n;
            }
        }
    }
    vb->writeData(0, v.size() * sizeof(float), v.data(), true);
    ib->writeData(0, idx.size() * sizeof(Ogre::uint16), idx.data(), true);
    sub->indexData->indexBuffer = ib;
    sub->indexData->indexCount = indexCount;
    sub->indexData->indexStart = 0;
    mesh->_setBounds(Ogre::AxisAlignedBox(-radius, -radius, -radius, radius, radius, radius), false);
    mesh->_setBoundingSphereRadius(radius);
    mesh->load();
}
