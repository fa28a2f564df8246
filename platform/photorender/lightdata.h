#pragma once

#include "randomcounter.h"
#include <rkcommon/math/vec.h>

namespace photorender {

using rkcommon::math::vec3f;

// A committed light. Spot and sphere lights hold a radiant intensity, the
// distant light an irradiance across its direction, the ambient light the
// irradiance it gives a surface open to the whole sky.
class LightData
{
public:
    enum class Tipo { Spot, Distant, Sphere, Ambient };

    // A direction from p towards the light, the distance to it (infinite for
    // distant and ambient) and the light arriving divided by the density of
    // the choice; false when none reaches p.
    bool campiona(const vec3f& p, const vec3f& n, RandomCounter& rng, vec3f& wi, float& distanza, vec3f& peso) const;
    // The radiance a ray sees of the light's own shape before tMax.
    vec3f visto(const vec3f& origine, const vec3f& dir, float tMax) const;
    // The radiance a ray leaving the scene sees.
    vec3f cielo() const;
    // How much of the light can reach p, shadows and the surface's facing
    // aside, as a luminance: what lightSamples choose by.
    float stimaArrivo(const vec3f& p) const;

    Tipo tipo = Tipo::Ambient;
    vec3f potenza{1.f};
    vec3f posizione{0.f};
    vec3f direzione{0.f, 0.f, 1.f};
    float raggio = 0.f;
    float cosEsterno = -1.f;
    float cosInterno = -1.f;
    bool visibile = true;

private:
    float caduta(float coseno) const;
};

} // namespace photorender
