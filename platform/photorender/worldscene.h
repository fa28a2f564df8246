#pragma once

#include "groupscene.h"
#include "lightdata.h"

#include <embree3/rtcore.h>

#include <memory>
#include <vector>

namespace photorender {

// What a committed world renders: its instances' groups, the acceleration
// structure over them (the instance id is the index into gruppi) and its
// lights.
class WorldScene
{
public:
    WorldScene(RTCDevice device, std::vector<std::shared_ptr<const GroupScene>> gruppi, std::vector<LightData> luci,
               bool robusta);
    ~WorldScene();
    WorldScene(const WorldScene&) = delete;
    WorldScene& operator=(const WorldScene&) = delete;

    RTCScene scena() const { return m_scena; }
    const GroupScene& gruppo(unsigned id) const { return *m_gruppi[id]; }
    // Null for an instance without a committed group.
    const GroupScene* gruppoSe(unsigned id) const { return m_gruppi[id].get(); }
    unsigned numeroGruppi() const { return unsigned(m_gruppi.size()); }
    const std::vector<LightData>& luci() const { return m_luci; }

private:
    RTCScene m_scena = nullptr;
    std::vector<std::shared_ptr<const GroupScene>> m_gruppi;
    std::vector<LightData> m_luci;
};

} // namespace photorender
