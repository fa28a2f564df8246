#pragma once

#include "renderobject.h"

namespace photorender {

// The "pathtracer" and its settings. The counts, thresholds and denoising
// of progressive rendering belong to the frame buffer that accumulates.
class Renderer : public RenderObject
{
public:
    Renderer();

    bool ombre() const { return m_ombre; }
    int lunghezzaMassima() const { return m_lunghezzaMassima; }
    int lunghezzaRoulette() const { return m_lunghezzaRoulette; }
    float contributoMinimo() const { return m_contributoMinimo; }
    const float* sfondo() const { return m_sfondo; }

protected:
    void onCommit() override;

private:
    bool m_ombre = true;
    int m_lunghezzaMassima = 20;
    int m_lunghezzaRoulette = 5;
    float m_contributoMinimo = 0.001f;
    float m_sfondo[4] = {0.f, 0.f, 0.f, 0.f};
};

} // namespace photorender
