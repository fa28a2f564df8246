/*
 * Builds an Embree scene from a group's meshes and works out the surface at a hit. Geometry ids
 * equal indices into m_pezzi, so a hit's id leads back to its mesh and model state.
 */
#include "groupscene.h"

#include "shadowfilter.h"

namespace photorender {

using namespace rkcommon::math;

GroupScene::GroupScene(RTCDevice device, std::vector<Pezzo> pezzi) : m_pezzi(std::move(pezzi))
{
    m_scena = rtcNewScene(device);
    for (unsigned id = 0; id < m_pezzi.size(); ++id) {
        const MeshData& m = *m_pezzi[id].mesh;
        RTCGeometry g = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        // Embree reads the mesh's own arrays without copying them; the pointer in m_pezzi keeps
        // them alive.
        rtcSetSharedGeometryBuffer(g, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, m.posizioni.data(), 0,
                                   3 * sizeof(float), m.vertici());
        rtcSetSharedGeometryBuffer(g, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, m.triangoli.data(), 0,
                                   3 * sizeof(uint32_t), m.triangoli.size());
        // The address points into m_pezzi, which must not grow or shrink afterwards.
        rtcSetGeometryUserData(g, &m_pezzi[id]);
        // Its material may later let light through: the filter is there for
        // every surface, and lets an opaque one stop the ray at once.
        rtcSetGeometryOccludedFilterFunction(g, filtroOmbra);
        rtcCommitGeometry(g);
        rtcAttachGeometryByID(m_scena, g, id);
        // The scene holds its own reference once attached.
        rtcReleaseGeometry(g);
    }
    rtcCommitScene(m_scena);
}

GroupScene::~GroupScene()
{
    rtcReleaseScene(m_scena);
}

Superficie GroupScene::superficie(const Pezzo& pezzo, unsigned prim, float u, float v, const vec3f& dir)
{
    const MeshData& m = *pezzo.mesh;
    const vec3ui t = m.triangoli[prim];
    const vec3f p0 = m.posizione(t.x), p1 = m.posizione(t.y), p2 = m.posizione(t.z);
    // u and v weigh the second and third corners: 0.2 and 0.3 leave 0.5 for the first.
    const float w = 1.f - u - v;
    Superficie s;
    s.wo = -dir;
    vec3f ng = normalize(cross(p1 - p0, p2 - p0));
    s.davanti = dot(ng, dir) < 0.f;
    // The geometric normal is turned towards the ray's origin; davanti remembers the side hit.
    if (!s.davanti)
        ng = -ng;
    s.ng = ng;
    s.ns = ng;
    if (!m.normali.empty()) {
        vec3f n = normalize(m.normali[t.x] * w + m.normali[t.y] * u + m.normali[t.z] * v);
        if (dot(n, ng) < 0.f)
            n = -n;
        // A zero or not-a-number normal fails this test, leaving the geometric one.
        if (dot(n, n) > 0.f)
            s.ns = n;
    }
    if (!m.uv.empty()) {
        s.uv = m.uv[t.x] * w + m.uv[t.y] * u + m.uv[t.z] * v;
        s.conUv = true;
    }
    if (!m.colori.empty())
        s.coloreVertice = m.colori[t.x] * w + m.colori[t.y] * u + m.colori[t.z] * v;
    return s;
}

} // namespace photorender
