#pragma once

#include <rkcommon/math/vec.h>

namespace photorender {

// The filmic curve of the "tonemapper" image operation, on each channel of
// exposure x colour: f(x) = x^a / (x^(a d) b + c), a the contrast (the toe),
// d the shoulder, with b and c chosen so that f(midIn) = midOut and
// f(hdrMax) = 1. With acesColor the colour is first taken into the ACES
// working space and the curve's result brought back to sRGB primaries. The
// result is clamped to [0, 1].
class ToneMapper
{
public:
    ToneMapper(float exposure = 1.f, float contrast = 1.6773f, float shoulder = 0.9714f, float midIn = 0.18f,
               float midOut = 0.18f, float hdrMax = 11.0785f, bool acesColor = true);

    rkcommon::math::vec3f applica(const rkcommon::math::vec3f& colore) const;
    float curva(float x) const;

private:
    float m_esposizione;
    float m_a;
    float m_ad;
    float m_b;
    float m_c;
    bool m_aces;
};

} // namespace photorender
