/*
 * Keeps a cloud's coordinates, colours and per-point shown flags in memory and mirrors the shown
 * points into a manual Ogre mesh drawn as a point list. The constructor stores the arrays, then
 * builds the mesh; refresh3DPoints sets the flags and has riscriviBuffer either overwrite the
 * vertex buffers in place or pack the shown points into new ones. Flags, coordinates and colours
 * run parallel by point index, so their lengths must agree.
 */
#include "elements/razedpointcloud.h"

#include <cstring>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreNode.h>
#include <OgreSubMesh.h>

RAzEDPointcloud::RAzEDPointcloud(Documento* window, const std::string& meshName, const std::string& group,
                                 std::size_t n, const pcloud* points, const quint32* colours)
    : m_window(window)
{
    // The copy takes each pcloud as three packed floats, and the vertex stride in riscriviBuffer
    // rests on the same layout. With n at 0, points is not read and may be null.
    std::vector<float> xyz(3 * n);
    if (n)
        std::memcpy(xyz.data(), points, n * sizeof(pcloud));
    setPunti(std::move(xyz), {});
    if (colours)
        m_colori.assign(colours, colours + n);
    else
        m_colori.clear();
    // Comes last, because the vertex declaration made there depends on whether colours are already
    // stored.
    addPoints3D(meshName, group);
}

RAzEDPointcloud::~RAzEDPointcloud()
{
    // The entity is the scene's; the mesh goes once the scene lets it go.
    m_bufPosizioni.reset();
    m_bufColori.reset();
    m_mesh.reset();
}

void RAzEDPointcloud::dimentica3D()
{
    m_entity = nullptr;
    m_bufPosizioni.reset();
    m_bufColori.reset();
    m_mesh.reset();
}

void RAzEDPointcloud::addPoints3D(const std::string& meshName, const std::string& group)
{
    m_mesh = Ogre::MeshManager::getSingleton().createManual(meshName, group);
    Ogre::SubMesh* sub = m_mesh->createSubMesh();
    sub->useSharedVertices = true;
    sub->operationType = Ogre::RenderOperation::OT_POINT_LIST;
    m_mesh->sharedVertexData = OGRE_NEW Ogre::VertexData();
    Ogre::VertexDeclaration* decl = m_mesh->sharedVertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    if (haColori())
        decl->addElement(1, 0, Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    riscriviBuffer();
    m_mesh->load();
}

void RAzEDPointcloud::refresh3DPoints()
{
    const std::size_t n = m_mostrati.size();
    // The count is capped at the number of flags: with 5 to show and 3 points, first is 3 and all
    // are shown; with 2, the flags become true, true, false.
    const std::size_t first = std::size_t(std::min<std::uint64_t>(m_contoMostrati, n));
    std::fill(m_mostrati.begin(), m_mostrati.begin() + std::ptrdiff_t(first), true);
    std::fill(m_mostrati.begin() + std::ptrdiff_t(first), m_mostrati.end(), false);
    riscriviBuffer();
}

void RAzEDPointcloud::clear3d()
{
    m_mostrati.assign(m_tenuti.size(), false);
    if (!m_mesh || !m_mesh->sharedVertexData)
        return;
    m_mesh->sharedVertexData->vertexCount = 0;
    m_mesh->sharedVertexData->vertexBufferBinding->unsetAllBindings();
    // With these handles gone the reuse test in riscriviBuffer fails, so the next rewrite with
    // points to show creates and binds new buffers.
    m_bufPosizioni.reset();
    m_bufColori.reset();
}

void RAzEDPointcloud::riscriviBuffer()
{
    if (!m_mesh || !m_mesh->sharedVertexData)
        return;
    // The points shown change under the part's node, which tells its scene
    // that a frame has something new to show.
    if (m_entity && m_entity->getParentNode())
        m_entity->getParentNode()->needUpdate();
    const std::size_t n = size();
    std::size_t shown = 0;
    for (std::size_t i = 0; i < n; ++i)
        shown += m_mostrati[i];
    Ogre::VertexData* data = m_mesh->sharedVertexData;
    data->vertexStart = 0;
    data->vertexCount = shown;
    Ogre::VertexBufferBinding* binding = data->vertexBufferBinding;
    if (shown == 0) {
        // A buffer of no vertex is refused: nothing is bound.
        binding->unsetAllBindings();
        m_bufPosizioni.reset();
        m_bufColori.reset();
        return;
    }
    // Every point shown, into buffers that hold as many already (the points
    // moved, their display restored): the arrays are written over them as
    // they stand. New buffers would cost the driver fresh memory, zeroed
    // first, for the same bytes.
    if (shown == n && m_bufPosizioni && m_bufPosizioni->getNumVertices() == n
        && (haColori() ? m_bufColori && m_bufColori->getNumVertices() == n : !m_bufColori)) {
        // No packing is needed since every flag is true, and the bindings made when these buffers
        // were created still stand.
        m_bufPosizioni->writeData(0, n * sizeof(pcloud), m_punti.data(), false);
        if (haColori())
            m_bufColori->writeData(0, n * sizeof(quint32), m_colori.data(), false);
        return;
    }
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    const auto usage = Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY;
    m_bufPosizioni = buffers.createVertexBuffer(sizeof(pcloud), shown, usage, false);
    {
        Ogre::HardwareBufferLockGuard lock(m_bufPosizioni, Ogre::HardwareBuffer::HBL_DISCARD);
        auto* out = static_cast<float*>(lock.pData);
        const float* p = m_punti.data();
        for (std::size_t i = 0; i < n; ++i, p += 3) {
            // Hidden points are skipped without advancing out: flags true, false, true give shown
            // 2, and points 0 and 2 become vertices 0 and 1. The buffer holds exactly shown
            // vertices, so the flags must not change after the count.
            if (!m_mostrati[i])
                continue;
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
            out += 3;
        }
    }
    binding->setBinding(0, m_bufPosizioni);
    if (!haColori()) {
        m_bufColori.reset();
        return;
    }
    m_bufColori = buffers.createVertexBuffer(sizeof(quint32), shown, usage, false);
    {
        Ogre::HardwareBufferLockGuard lock(m_bufColori, Ogre::HardwareBuffer::HBL_DISCARD);
        auto* out = static_cast<quint32*>(lock.pData);
        // The same walk over the same flags, so that each colour lands at the vertex index of its
        // own point.
        for (std::size_t i = 0; i < n; ++i) {
            if (m_mostrati[i])
                *out++ = m_colori[i];
        }
    }
    binding->setBinding(1, m_bufColori);
}
