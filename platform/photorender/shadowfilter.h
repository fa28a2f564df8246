#pragma once

#include <rkcommon/math/vec.h>

#include <embree3/rtcore.h>

namespace photorender {

class MaterialiFrame;

// The context of one shadow ray: what it keeps of its light after the
// surfaces it crossed. A surface the ray caster reports twice counts once.
struct ContestoOmbra
{
    RTCIntersectContext base;
    rkcommon::math::vec3f trasmissione{1.f};
    rkcommon::math::vec3f direzione;
    const MaterialiFrame* materiali = nullptr;
    unsigned visti[16][3];
    int numeroVisti = 0;
};

// Lets a shadow ray through surfaces that pass light, dimming it; stops it
// at the first opaque one.
void filtroOmbra(const RTCFilterFunctionNArguments* args);

// How far off a surface a new ray starts, growing with the coordinates'
// magnitude so that float rounding cannot put it behind the surface.
float scarto(const rkcommon::math::vec3f& p);

// The first surface along a ray of the scene; false when it meets none.
bool colpisci(RTCScene scena, const rkcommon::math::vec3f& origine, const rkcommon::math::vec3f& dir,
              float tVicino, float tLontano, RTCRayHit& rh);

// What a shadow ray keeps of its light over distanza (infinite for a
// light far away): 0 when an opaque surface stops it.
rkcommon::math::vec3f trasmissione(RTCScene scena, const MaterialiFrame& materiali,
                                   const rkcommon::math::vec3f& origine, const rkcommon::math::vec3f& dir,
                                   float distanza);

} // namespace photorender
