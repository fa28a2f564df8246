#include "texture.h"

#include "dataarray.h"
#include "photorenderlog.h"

namespace photorender {

Texture::Texture() : RenderObject(OSP_TEXTURE, "texture2d") {}

void Texture::onCommit()
{
    m_dati.reset();
    const int64_t formato = intParam("format", OSP_TEXTURE_RGBA8);
    const int64_t filtro = intParam("filter", OSP_TEXTURE_FILTER_LINEAR);
    const int64_t w = intParam("width", -1);
    const int64_t h = intParam("height", -1);
    auto* data = static_cast<DataArray*>(objectParam("data", OSP_DATA));
    if (!data) {
        qCDebug(lcFotoreal) << "texture2d without data";
        return;
    }
    if (formato != OSP_TEXTURE_RGBA8 || data->tipoElementi() != OSP_VEC4UC) {
        qCDebug(lcFotoreal) << "texture2d: only RGBA8 texels of type vec4uc are read";
        return;
    }
    if (filtro != OSP_TEXTURE_FILTER_NEAREST)
        qCDebug(lcFotoreal) << "texture2d: nearest filtering used";
    const uint64_t larghezza = data->numero(0);
    const uint64_t altezza = data->numero(1);
    if ((w >= 0 && static_cast<uint64_t>(w) != larghezza) || (h >= 0 && static_cast<uint64_t>(h) != altezza)) {
        qCDebug(lcFotoreal) << "texture2d: width and height differ from the data's, the data's kept";
    }
    if (larghezza == 0 || altezza == 0 || larghezza > (1u << 16) || altezza > (1u << 16)) {
        qCDebug(lcFotoreal) << "texture2d: empty or oversized";
        return;
    }
    std::vector<uint8_t> texel(larghezza * altezza * 4);
    for (uint64_t y = 0; y < altezza; ++y)
        for (uint64_t x = 0; x < larghezza; ++x)
            std::memcpy(&texel[(y * larghezza + x) * 4], data->elemento(x, y, 0), 4);
    m_dati = std::make_shared<TextureData>(static_cast<int>(larghezza), static_cast<int>(altezza), std::move(texel));
}

} // namespace photorender
