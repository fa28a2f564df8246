#include "light.h"

#include "basevettori.h"

#include "photorenderlog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace photorender {

using namespace rkcommon::math;

namespace {

vec3f leggi(RenderObject& o, const char* nome, const vec3f& def)
{
    float v[3];
    o.vec3Param(nome, v, &def.x);
    return {v[0], v[1], v[2]};
}
} // namespace

Light::Light(LightData::Tipo tipo, const char* kind) : RenderObject(OSP_LIGHT, kind), m_tipo(tipo)
{
    m_dati.tipo = tipo;
}

bool Light::tipoDaNome(const char* nome, LightData::Tipo& tipo)
{
    static const struct
    {
        const char* nome;
        LightData::Tipo tipo;
    } tipi[] = {{"spot", LightData::Tipo::Spot},
                {"distant", LightData::Tipo::Distant},
                {"sphere", LightData::Tipo::Sphere},
                {"ambient", LightData::Tipo::Ambient}};
    for (const auto& t : tipi)
        if (nome && std::strcmp(nome, t.nome) == 0) {
            tipo = t.tipo;
            return true;
        }
    return false;
}

void Light::onCommit()
{
    LightData d;
    d.tipo = m_tipo;
    const vec3f colore = leggi(*this, "color", vec3f(1.f));
    const float intensita = floatParam("intensity", 1.f);
    d.visibile = boolParam("visible", true);
    const bool puntiforme = m_tipo == LightData::Tipo::Spot || m_tipo == LightData::Tipo::Sphere;
    const int64_t quantita = intParam("intensityQuantity", puntiforme ? OSP_INTENSITY_QUANTITY_INTENSITY
                                                                      : OSP_INTENSITY_QUANTITY_IRRADIANCE);
    float scala = 1.f;
    switch (m_tipo) {
    case LightData::Tipo::Spot: {
        d.posizione = leggi(*this, "position", vec3f(0.f));
        d.direzione = normalize(leggi(*this, "direction", vec3f(0.f, 0.f, 1.f)));
        d.raggio = std::max(0.f, floatParam("radius", 0.f));
        const float apertura = std::min(std::max(floatParam("openingAngle", 180.f), 0.f), 360.f);
        const float penombra = std::min(std::max(floatParam("penumbraAngle", 5.f), 0.f), apertura * 0.5f);
        const float mezza = apertura * 0.5f * kPi / 180.f;
        d.cosEsterno = std::cos(mezza);
        d.cosInterno = std::cos(mezza - penombra * kPi / 180.f);
        if (quantita == OSP_INTENSITY_QUANTITY_POWER)
            scala = 1.f / (2.f * kPi * (1.f - 0.5f * (d.cosEsterno + d.cosInterno)));
        break;
    }
    case LightData::Tipo::Sphere:
        d.posizione = leggi(*this, "position", vec3f(0.f));
        d.raggio = std::max(0.f, floatParam("radius", 0.f));
        if (quantita == OSP_INTENSITY_QUANTITY_POWER)
            scala = 1.f / (4.f * kPi);
        break;
    case LightData::Tipo::Distant:
        d.direzione = normalize(leggi(*this, "direction", vec3f(0.f, 0.f, 1.f)));
        if (floatParam("angularDiameter", 0.f) != 0.f)
            qCDebug(lcFotoreal) << "distant: angularDiameter is not drawn, the light stays a direction";
        break;
    case LightData::Tipo::Ambient:
        // Radiance: the irradiance of the whole sky is pi times it.
        if (quantita == OSP_INTENSITY_QUANTITY_RADIANCE)
            scala = kPi;
        break;
    }
    const bool ammessa = puntiforme ? (quantita == OSP_INTENSITY_QUANTITY_INTENSITY
                                       || quantita == OSP_INTENSITY_QUANTITY_POWER)
                                    : (quantita == OSP_INTENSITY_QUANTITY_IRRADIANCE
                                       || (m_tipo == LightData::Tipo::Ambient
                                           && quantita == OSP_INTENSITY_QUANTITY_RADIANCE));
    if (!ammessa)
        qCDebug(lcFotoreal) << kind().c_str() << ": intensityQuantity" << quantita << "is not read, the default used";
    d.potenza = colore * (intensita * scala);
    m_dati = d;
}

} // namespace photorender
