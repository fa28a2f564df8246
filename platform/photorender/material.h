#pragma once

#include "materialdata.h"
#include "renderobject.h"

namespace photorender {

// A material of kind "obj", "metal", "glass", "thinGlass" or "luminous".
class Material : public RenderObject
{
public:
    Material(MaterialData::Tipo tipo, const char* kind);
    std::shared_ptr<const MaterialData> dati() const { return m_dati; }
    static bool tipoDaNome(const char* nome, MaterialData::Tipo& tipo);

protected:
    void onCommit() override;

private:
    std::shared_ptr<const TextureData> mappa(const char* nome);

    MaterialData::Tipo m_tipo;
    std::shared_ptr<const MaterialData> m_dati;
};

} // namespace photorender
