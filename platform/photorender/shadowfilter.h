#pragma once

#include <rkcommon/math/vec.h>

#include <embree3/rtcore.h>

namespace photorender {

// The context of one shadow ray: what it keeps of its light after the
// surfaces it crossed. A surface the ray caster reports twice counts once.
struct ContestoOmbra
{
    RTCIntersectContext base;
    rkcommon::math::vec3f trasmissione{1.f};
    rkcommon::math::vec3f direzione;
    unsigned visti[16][3];
    int numeroVisti = 0;
};

// Lets a shadow ray through surfaces that pass light, dimming it; stops it
// at the first opaque one.
void filtroOmbra(const RTCFilterFunctionNArguments* args);

} // namespace photorender
