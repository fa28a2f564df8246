#include "renderer.h"

#include <algorithm>

namespace photorender {

Renderer::Renderer() : RenderObject(OSP_RENDERER, "pathtracer") {}

void Renderer::onCommit()
{
    m_ombre = boolParam("shadows", true);
    m_lunghezzaMassima = static_cast<int>(std::clamp<int64_t>(intParam("maxPathLength", 20), 0, 1000));
    m_lunghezzaRoulette = static_cast<int>(std::clamp<int64_t>(intParam("roulettePathLength", 5), 0, 1000));
    m_contributoMinimo = std::max(0.f, floatParam("minContribution", 0.001f));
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
    accept("pixelSamples");
    accept("lightSamples");
    accept("aoSamples");
    accept("varianceThreshold");
    accept("visibleLights");
    accept("maxScatteringEvents");
    accept("maxContribution");
}

} // namespace photorender
