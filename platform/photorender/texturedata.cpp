#include "texturedata.h"

#include <cmath>

namespace photorender {

TextureData::TextureData(int larghezza, int altezza, std::vector<uint8_t> texel)
    : m_larghezza(larghezza), m_altezza(altezza), m_texel(std::move(texel))
{
}

vec4f TextureData::campiona(float u, float v) const
{
    if (!std::isfinite(u) || !std::isfinite(v))
        return vec4f(1.f);
    const float fu = u - std::floor(u);
    const float fv = v - std::floor(v);
    int x = static_cast<int>(fu * static_cast<float>(m_larghezza));
    int y = static_cast<int>(fv * static_cast<float>(m_altezza));
    x = x < 0 ? 0 : (x >= m_larghezza ? m_larghezza - 1 : x);
    y = y < 0 ? 0 : (y >= m_altezza ? m_altezza - 1 : y);
    const uint8_t* t = &m_texel[(static_cast<size_t>(y) * static_cast<size_t>(m_larghezza) + static_cast<size_t>(x)) * 4];
    const float s = 1.f / 255.f;
    return {t[0] * s, t[1] * s, t[2] * s, t[3] * s};
}

} // namespace photorender
