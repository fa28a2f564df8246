#include "renderer.h"

#include <algorithm>

namespace photorender {

Renderer::Renderer(Modo modo, const char* kind) : RenderObject(OSP_RENDERER, kind), m_modo(modo) {}

void Renderer::onCommit()
{
    m_ombre = boolParam("shadows", true);
    m_lunghezzaMassima = static_cast<int>(std::clamp<int64_t>(intParam("maxPathLength", 20), 0, 1000));
    m_lunghezzaRoulette = static_cast<int>(std::clamp<int64_t>(intParam("roulettePathLength", 5), 0, 1000));
    m_contributoMinimo = std::max(0.f, floatParam("minContribution", 0.001f));
    m_diffusioniMassime = static_cast<int>(std::clamp<int64_t>(intParam("maxScatteringEvents", 20), 0, 1000));
    m_campioniLuce = static_cast<int>(std::clamp<int64_t>(intParam("lightSamples", -1), -1, 1000));
    m_luciVisibili = boolParam("visibleLights", true);
    m_campioniPixel = static_cast<int>(std::clamp<int64_t>(intParam("pixelSamples", 1), 1, 1024));
    m_campioniAo = static_cast<int>(std::clamp<int64_t>(intParam("aoSamples", m_modo == Modo::Ao ? 1 : 0), 0, 1024));
    m_distanzaAo = std::max(0.f, floatParam("aoDistance", 1e20f));
    m_intensitaAo = std::max(0.f, floatParam("aoIntensity", 1.f));
    m_sogliaVarianza = std::max(0.f, floatParam("varianceThreshold", 0.f));
    // A colour only, vec3f (opaque) or vec4f; anything else leaves the
    // background black and transparent.
    float v[4] = {0.f, 0.f, 0.f, 0.f};
    const OSPDataType tipo = tipoParam("backgroundColor");
    if (tipo == OSP_VEC3F) {
        bytesParam("backgroundColor", OSP_VEC3F, v, 12);
        v[3] = 1.f;
    } else if (tipo != OSP_UNKNOWN) {
        bytesParam("backgroundColor", OSP_VEC4F, v, sizeof(v));
    }
    std::copy(v, v + 4, m_sfondo);
    // "denoising" is left unread: no denoiser is built in, and the
    // diagnostics name it once so that whoever sets it knows.
    accept("maxContribution");
}

} // namespace photorender
