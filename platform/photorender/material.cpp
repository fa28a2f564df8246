#include "material.h"

#include "texture.h"

#include <cstring>

namespace photorender {

Material::Material(MaterialData::Tipo tipo, const char* kind)
    : RenderObject(OSP_MATERIAL, kind), m_tipo(tipo), m_dati(std::make_shared<MaterialData>(tipo))
{
}

bool Material::tipoDaNome(const char* nome, MaterialData::Tipo& tipo)
{
    static const struct
    {
        const char* nome;
        MaterialData::Tipo tipo;
    } tipi[] = {{"obj", MaterialData::Tipo::Obj},
                {"metal", MaterialData::Tipo::Metal},
                {"glass", MaterialData::Tipo::Glass},
                {"thinGlass", MaterialData::Tipo::ThinGlass},
                {"luminous", MaterialData::Tipo::Luminous}};
    for (const auto& t : tipi)
        if (nome && std::strcmp(nome, t.nome) == 0) {
            tipo = t.tipo;
            return true;
        }
    return false;
}

std::shared_ptr<const TextureData> Material::mappa(const char* nome)
{
    auto* t = static_cast<Texture*>(objectParam(nome, OSP_TEXTURE));
    return t ? t->dati() : nullptr;
}

void Material::onCommit()
{
    auto m = std::make_shared<MaterialData>(m_tipo);
    float v[3];
    // Every kind takes a diffuse map; obj, metal and glass tint with it.
    m->mapKd = mappa("map_kd");
    switch (m_tipo) {
    case MaterialData::Tipo::Obj:
        vec3Param("kd", v, &m->kd.x);
        m->kd = vec3f(v[0], v[1], v[2]);
        vec3Param("ks", v, &m->ks.x);
        m->ks = vec3f(v[0], v[1], v[2]);
        vec3Param("tf", v, &m->tf.x);
        m->tf = vec3f(v[0], v[1], v[2]);
        m->ns = floatParam("ns", m->ns);
        m->d = floatParam("d", m->d);
        break;
    case MaterialData::Tipo::Metal:
        vec3Param("eta", v, &m->etaMetallo.x);
        m->etaMetallo = vec3f(v[0], v[1], v[2]);
        vec3Param("k", v, &m->kMetallo.x);
        m->kMetallo = vec3f(v[0], v[1], v[2]);
        m->roughness = floatParam("roughness", m->roughness);
        m->mapRoughness = mappa("map_roughness");
        break;
    case MaterialData::Tipo::Glass:
    case MaterialData::Tipo::ThinGlass:
        m->eta = floatParam("eta", m->eta);
        vec3Param("attenuationColor", v, &m->attenuationColor.x);
        m->attenuationColor = vec3f(v[0], v[1], v[2]);
        m->attenuationDistance = floatParam("attenuationDistance", m->attenuationDistance);
        if (m_tipo == MaterialData::Tipo::ThinGlass) {
            m->thickness = floatParam("thickness", m->thickness);
            m->mapAttenuationColor = mappa("map_attenuationColor");
        }
        break;
    case MaterialData::Tipo::Luminous:
        vec3Param("color", v, &m->color.x);
        m->color = vec3f(v[0], v[1], v[2]);
        m->intensity = floatParam("intensity", m->intensity);
        m->transparency = floatParam("transparency", m->transparency);
        m->mapEmissive = mappa("map_emissive");
        break;
    }
    if (m->eta <= 0.f)
        m->eta = 1.f;
    if (m->ns < 0.f)
        m->ns = 0.f;
    m_dati = m;
}

} // namespace photorender
