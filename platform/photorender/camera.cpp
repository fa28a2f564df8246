#include "camera.h"

#include <cmath>

namespace photorender {

using namespace rkcommon::math;

Camera::Camera(bool prospettica, const char* kind) : RenderObject(OSP_CAMERA, kind), m_prospettica(prospettica) {}

void Camera::onCommit()
{
    float v[3];
    const float zero[3] = {0.f, 0.f, 0.f};
    const float avanti[3] = {0.f, 0.f, 1.f};
    const float su[3] = {0.f, 1.f, 0.f};
    vec3Param("position", v, zero);
    m_pos = vec3f(v[0], v[1], v[2]);
    vec3Param("direction", v, avanti);
    m_dir = normalize(vec3f(v[0], v[1], v[2]));
    vec3Param("up", v, su);
    const vec3f alto(v[0], v[1], v[2]);
    m_du = normalize(cross(m_dir, alto));
    m_dv = cross(m_du, m_dir);
    const float aspetto = floatParam("aspect", 1.f);
    m_vicino = std::fmax(0.f, floatParam("nearClip", 1e-6f));
    m_lontano = floatParam("farClip", 1e30f);
    if (!(m_lontano > m_vicino))
        m_lontano = 1e30f;
    if (m_prospettica) {
        const float fovy = floatParam("fovy", 60.f);
        m_altezza = 2.f * std::tan(0.5f * fovy * 3.14159265358979f / 180.f);
        accept("apertureRadius");
        accept("focusDistance");
    } else {
        m_altezza = floatParam("height", 1.f);
    }
    m_larghezza = m_altezza * (aspetto > 0.f ? aspetto : 1.f);
}

void Camera::raggio(float s, float t, vec3f& origine, vec3f& dir, float& tVicino, float& tLontano) const
{
    const vec3f piano = m_du * ((s - 0.5f) * m_larghezza) + m_dv * ((t - 0.5f) * m_altezza);
    if (m_prospettica) {
        origine = m_pos;
        const vec3f d = m_dir + piano;
        const float l = length(d);
        dir = d * (1.f / l);
        // The clip distances are planes across the view direction.
        tVicino = m_vicino * l;
        tLontano = m_lontano * l;
    } else {
        origine = m_pos + piano;
        dir = m_dir;
        tVicino = m_vicino;
        tLontano = m_lontano;
    }
}

} // namespace photorender
