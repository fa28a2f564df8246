#pragma once

#include "randomcounter.h"
#include "renderobject.h"
#include <rkcommon/math/vec.h>

namespace photorender {

using rkcommon::math::vec3f;

// A "perspective" camera (fovy in degrees) or an "orthographic" one (height).
// The image's first row lies on the side away from "up"; "nearClip" and
// "farClip" are distances along the view direction.
class Camera : public RenderObject
{
public:
    Camera(bool prospettica, const char* kind);

    // The ray through (s, t) of the image, both in [0, 1].
    void raggio(float s, float t, vec3f& origine, vec3f& dir, float& tVicino, float& tLontano) const;

protected:
    void onCommit() override;

private:
    bool m_prospettica;
    vec3f m_pos{0.f};
    vec3f m_dir{0.f, 0.f, 1.f};
    vec3f m_du{1.f, 0.f, 0.f};
    vec3f m_dv{0.f, 1.f, 0.f};
    float m_larghezza = 1.f;
    float m_altezza = 1.f;
    float m_vicino = 0.f;
    float m_lontano = 1e30f;
};

} // namespace photorender
