#pragma once

#include "renderobject.h"

namespace photorender {

// The "pathtracer", "scivis" and "ao" renderers and their settings: how
// paths and lights are sampled, how many samples a frame gives each pixel
// and the error below which a tile of the frame buffer stops.
class Renderer : public RenderObject
{
public:
    enum class Modo { PathTracer, SciVis, Ao };

    explicit Renderer(Modo modo = Modo::PathTracer, const char* kind = "pathtracer");

    Modo modo() const { return m_modo; }
    bool ombre() const { return m_ombre; }
    int lunghezzaMassima() const { return m_lunghezzaMassima; }
    int lunghezzaRoulette() const { return m_lunghezzaRoulette; }
    float contributoMinimo() const { return m_contributoMinimo; }
    int diffusioniMassime() const { return m_diffusioniMassime; }
    // -1: every light at each hit.
    int campioniLuce() const { return m_campioniLuce; }
    bool luciVisibili() const { return m_luciVisibili; }
    int campioniPixel() const { return m_campioniPixel; }
    int campioniAo() const { return m_campioniAo; }
    float distanzaAo() const { return m_distanzaAo; }
    float intensitaAo() const { return m_intensitaAo; }
    float sogliaVarianza() const { return m_sogliaVarianza; }
    const float* sfondo() const { return m_sfondo; }

protected:
    void onCommit() override;

private:
    Modo m_modo;
    bool m_ombre = true;
    int m_lunghezzaMassima = 20;
    int m_lunghezzaRoulette = 5;
    float m_contributoMinimo = 0.001f;
    int m_diffusioniMassime = 20;
    int m_campioniLuce = -1;
    bool m_luciVisibili = true;
    int m_campioniPixel = 1;
    int m_campioniAo = 0;
    float m_distanzaAo = 1e20f;
    float m_intensitaAo = 1.f;
    float m_sogliaVarianza = 0.f;
    float m_sfondo[4] = {0.f, 0.f, 0.f, 0.f};
};

} // namespace photorender
