#pragma once

#include "materialdata.h"
#include "meshdata.h"
#include "statomodello.h"

#include <embree3/rtcore.h>

#include <memory>
#include <vector>

namespace photorender {

// What a committed group renders: its models' meshes as they were
// committed, the acceleration structure built over them, and each model's
// state, whose material a frame takes as it starts; the ray caster's
// geometry id is the index into pezzi.
class GroupScene
{
public:
    struct Pezzo
    {
        std::shared_ptr<const MeshData> mesh;
        std::shared_ptr<const StatoModello> modello;
    };

    GroupScene(RTCDevice device, std::vector<Pezzo> pezzi);
    ~GroupScene();
    GroupScene(const GroupScene&) = delete;
    GroupScene& operator=(const GroupScene&) = delete;

    // The surface of triangle prim at barycentrics (u, v), seen along dir.
    static Superficie superficie(const Pezzo& pezzo, unsigned prim, float u, float v, const vec3f& dir);

    RTCScene scena() const { return m_scena; }
    const Pezzo& pezzo(unsigned id) const { return m_pezzi[id]; }
    size_t numeroPezzi() const { return m_pezzi.size(); }

private:
    RTCScene m_scena = nullptr;
    std::vector<Pezzo> m_pezzi;
};

} // namespace photorender
