#pragma once

#include "lightdata.h"
#include "renderobject.h"

namespace photorender {

// A light of kind "spot", "distant", "sphere" or "ambient", each with
// "color", "intensity", "intensityQuantity" and "visible".
class Light : public RenderObject
{
public:
    Light(LightData::Tipo tipo, const char* kind);
    const LightData& dati() const { return m_dati; }
    static bool tipoDaNome(const char* nome, LightData::Tipo& tipo);

protected:
    void onCommit() override;

private:
    LightData::Tipo m_tipo;
    LightData m_dati;
};

} // namespace photorender
