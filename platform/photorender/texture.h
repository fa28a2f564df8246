#pragma once

#include "renderobject.h"
#include "texturedata.h"

#include <memory>

namespace photorender {

// A "texture2d": its "data" array of vec4uc texels in the RGBA8 format.
class Texture : public RenderObject
{
public:
    Texture();
    std::shared_ptr<const TextureData> dati() const { return m_dati; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const TextureData> m_dati;
};

} // namespace photorender
