#pragma once

#include <rkcommon/math/vec.h>

#include <vector>

namespace photorender {

// A committed triangle mesh, every index below the vertex count. The
// positions carry one spare float: the ray caster reads vertices 16 bytes at
// a time.
struct MeshData
{
    std::vector<float> posizioni;
    std::vector<rkcommon::math::vec3f> normali;
    std::vector<rkcommon::math::vec2f> uv;
    std::vector<rkcommon::math::vec4f> colori;
    std::vector<rkcommon::math::vec3ui> triangoli;

    size_t vertici() const { return posizioni.size() / 3; }
    rkcommon::math::vec3f posizione(uint32_t i) const
    {
        return {posizioni[3 * i], posizioni[3 * i + 1], posizioni[3 * i + 2]};
    }
};

} // namespace photorender
