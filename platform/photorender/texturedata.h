#pragma once

#include <rkcommon/math/vec.h>

#include <cstdint>
#include <vector>

namespace photorender {

using rkcommon::math::vec3f;
using rkcommon::math::vec4f;

// A committed texture: RGBA8 texels, the first row at v = 0, sampled at the
// nearest texel and repeated outside [0, 1).
class TextureData
{
public:
    TextureData(int larghezza, int altezza, std::vector<uint8_t> texel);
    vec4f campiona(float u, float v) const;
    int larghezza() const { return m_larghezza; }
    int altezza() const { return m_altezza; }

private:
    int m_larghezza;
    int m_altezza;
    std::vector<uint8_t> m_texel;
};

} // namespace photorender
