#include "lightdata.h"

#include "basevettori.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace photorender {

using namespace rkcommon::math;

namespace {

// The nearest t > 0 where the ray meets the sphere, or -1.
float sullaSfera(const vec3f& o, const vec3f& d, const vec3f& c, float r)
{
    const vec3f oc = o - c;
    const float b = dot(oc, d);
    const float q = dot(oc, oc) - r * r;
    const float disc = b * b - q;
    if (disc < 0.f)
        return -1.f;
    const float s = std::sqrt(disc);
    if (-b - s > 0.f)
        return -b - s;
    return -b + s > 0.f ? -b + s : -1.f;
}

} // namespace

float LightData::caduta(float coseno) const
{
    if (coseno <= cosEsterno)
        return 0.f;
    if (coseno >= cosInterno || cosInterno <= cosEsterno)
        return 1.f;
    const float x = (coseno - cosEsterno) / (cosInterno - cosEsterno);
    return x * x * (3.f - 2.f * x);
}

bool LightData::campiona(const vec3f& p, const vec3f& n, RandomCounter& rng, vec3f& wi, float& distanza,
                         vec3f& peso) const
{
    const float u1 = rng.next();
    const float u2 = rng.next();
    switch (tipo) {
    case Tipo::Distant:
        wi = -direzione;
        distanza = std::numeric_limits<float>::infinity();
        peso = potenza;
        return true;
    case Tipo::Ambient: {
        vec3f t, b;
        base(n, t, b);
        const float c = std::sqrt(u1);
        const float s = std::sqrt(std::max(0.f, 1.f - u1));
        const float phi = 2.f * kPi * u2;
        wi = normalize(t * (s * std::cos(phi)) + b * (s * std::sin(phi)) + n * c);
        const float coseno = dot(wi, n);
        if (coseno <= 0.f)
            return false;
        distanza = std::numeric_limits<float>::infinity();
        // Radiance E / pi over the density cos / pi.
        peso = potenza * (1.f / coseno);
        return true;
    }
    case Tipo::Spot: {
        vec3f punto = posizione;
        if (raggio > 0.f) {
            vec3f t, b;
            base(direzione, t, b);
            const float r = raggio * std::sqrt(u1);
            const float phi = 2.f * kPi * u2;
            punto = posizione + t * (r * std::cos(phi)) + b * (r * std::sin(phi));
        }
        const vec3f verso = punto - p;
        const float d2 = dot(verso, verso);
        if (d2 <= 0.f)
            return false;
        distanza = std::sqrt(d2);
        wi = verso * (1.f / distanza);
        const float f = caduta(dot(-wi, direzione));
        if (f <= 0.f)
            return false;
        peso = potenza * (f / d2);
        return true;
    }
    case Tipo::Sphere: {
        const vec3f verso = posizione - p;
        const float d2 = dot(verso, verso);
        if (d2 <= 0.f)
            return false;
        const float d = std::sqrt(d2);
        if (raggio <= 0.f || d <= raggio) {
            wi = verso * (1.f / d);
            distanza = d;
            peso = potenza * (1.f / d2);
            return true;
        }
        // Uniform in the cone the sphere fills, seen from p.
        const float sin2 = raggio * raggio / d2;
        const float cosMax = std::sqrt(std::max(0.f, 1.f - sin2));
        const float c = 1.f - u1 * (1.f - cosMax);
        const float s = std::sqrt(std::max(0.f, 1.f - c * c));
        const float phi = 2.f * kPi * u2;
        const vec3f asse = verso * (1.f / d);
        vec3f t, b;
        base(asse, t, b);
        wi = normalize(t * (s * std::cos(phi)) + b * (s * std::sin(phi)) + asse * c);
        const float tt = sullaSfera(p, wi, posizione, raggio);
        distanza = tt > 0.f ? tt : d - raggio;
        const float radianza = 1.f / (kPi * raggio * raggio);
        peso = potenza * (radianza * 2.f * kPi * (1.f - cosMax));
        return true;
    }
    }
    return false;
}

vec3f LightData::visto(const vec3f& o, const vec3f& d, float tMax) const
{
    if (!visibile || raggio <= 0.f)
        return vec3f(0.f);
    if (tipo == Tipo::Sphere) {
        const float t = sullaSfera(o, d, posizione, raggio);
        if (t > 0.f && t < tMax)
            return potenza * (1.f / (kPi * raggio * raggio));
        return vec3f(0.f);
    }
    if (tipo == Tipo::Spot) {
        const float c = -dot(d, direzione);
        if (c <= 0.f)
            return vec3f(0.f);
        const float t = dot(posizione - o, direzione) / dot(d, direzione);
        if (!(t > 0.f && t < tMax))
            return vec3f(0.f);
        const vec3f q = o + d * t - posizione;
        if (dot(q, q) > raggio * raggio)
            return vec3f(0.f);
        return potenza * (caduta(c) / (kPi * raggio * raggio * c));
    }
    return vec3f(0.f);
}

float LightData::stimaArrivo(const vec3f& p) const
{
    const float luminanza = std::max(0.f, 0.2126f * potenza.x + 0.7152f * potenza.y + 0.0722f * potenza.z);
    if (tipo == Tipo::Distant || tipo == Tipo::Ambient)
        return luminanza;
    const vec3f verso = posizione - p;
    const float d2 = std::max(dot(verso, verso), raggio * raggio);
    if (d2 <= 0.f)
        return luminanza;
    if (tipo == Tipo::Spot) {
        // The cone widened by the spot's disc, so that no point it reaches gets 0.
        const float d = std::sqrt(d2);
        const float c = dot(-verso * (1.f / d), direzione);
        const float margine = raggio / d;
        if (caduta(std::min(1.f, c + margine)) <= 0.f)
            return 0.f;
    }
    return luminanza / d2;
}

vec3f LightData::cielo() const
{
    if (tipo == Tipo::Ambient && visibile)
        return potenza * (1.f / kPi);
    return vec3f(0.f);
}

} // namespace photorender
