#include "worldscene.h"

namespace photorender {

WorldScene::WorldScene(RTCDevice device, std::vector<std::shared_ptr<const GroupScene>> gruppi,
                       std::vector<LightData> luci, bool robusta)
    : m_gruppi(std::move(gruppi)), m_luci(std::move(luci))
{
    m_scena = rtcNewScene(device);
    if (robusta)
        rtcSetSceneFlags(m_scena, RTC_SCENE_FLAG_ROBUST);
    static const float identita[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    for (unsigned id = 0; id < m_gruppi.size(); ++id) {
        if (!m_gruppi[id] || m_gruppi[id]->numeroPezzi() == 0)
            continue;
        RTCGeometry g = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_INSTANCE);
        rtcSetGeometryInstancedScene(g, m_gruppi[id]->scena());
        rtcSetGeometryTimeStepCount(g, 1);
        rtcSetGeometryTransform(g, 0, RTC_FORMAT_FLOAT3X4_COLUMN_MAJOR, identita);
        rtcCommitGeometry(g);
        rtcAttachGeometryByID(m_scena, g, id);
        rtcReleaseGeometry(g);
    }
    rtcCommitScene(m_scena);
}

WorldScene::~WorldScene()
{
    rtcReleaseScene(m_scena);
}

} // namespace photorender
