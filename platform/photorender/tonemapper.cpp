#include "tonemapper.h"

#include <algorithm>
#include <cmath>

namespace photorender {

using rkcommon::math::vec3f;

namespace {

// sRGB primaries into the ACES working space with the reference transform's
// saturation, and back (the published fitted matrices).
const float kIngresso[3][3] = {
    {0.59719f, 0.35458f, 0.04823f}, {0.07600f, 0.90834f, 0.01566f}, {0.02840f, 0.13383f, 0.83777f}};
const float kUscita[3][3] = {
    {1.60475f, -0.53108f, -0.07367f}, {-0.10208f, 1.10813f, -0.00605f}, {-0.00327f, -0.07276f, 1.07602f}};

vec3f per(const float m[3][3], const vec3f& v)
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

} // namespace

ToneMapper::ToneMapper(float exposure, float contrast, float shoulder, float midIn, float midOut,
                       float hdrMax, bool acesColor)
    : m_esposizione(exposure)
    , m_a(contrast)
    , m_ad(contrast * shoulder)
    , m_aces(acesColor)
{
    const float ma = std::pow(midIn, m_a);
    const float mad = std::pow(midIn, m_ad);
    const float ha = std::pow(hdrMax, m_a);
    const float had = std::pow(hdrMax, m_ad);
    const float den = (had - mad) * midOut;
    // Anchors that coincide leave the curve undefined: the identity then.
    if (!(std::fabs(den) > 0.f) || !std::isfinite(den)) {
        m_a = m_ad = 1.f;
        m_b = 0.f;
        m_c = 1.f;
        return;
    }
    m_b = (-ma + ha * midOut) / den;
    m_c = (had * ma - ha * mad * midOut) / den;
}

float ToneMapper::curva(float x) const
{
    if (!(x > 0.f))
        return 0.f;
    const float y = std::pow(x, m_a) / (std::pow(x, m_ad) * m_b + m_c);
    return std::isfinite(y) ? std::clamp(y, 0.f, 1.f) : 1.f;
}

vec3f ToneMapper::applica(const vec3f& colore) const
{
    vec3f x = colore * m_esposizione;
    if (m_aces)
        x = per(kIngresso, x);
    vec3f y(curva(x.x), curva(x.y), curva(x.z));
    if (m_aces)
        y = per(kUscita, y);
    return {std::clamp(y.x, 0.f, 1.f), std::clamp(y.y, 0.f, 1.f), std::clamp(y.z, 0.f, 1.f)};
}

} // namespace photorender
