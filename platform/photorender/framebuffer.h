#pragma once

#include "denoiser.h"
#include "imageoperation.h"
#include "renderobject.h"
#include "tonemapper.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace photorender {

class Camera;
class Renderer;
class RenderTask;
class WorldScene;
struct StatoFrame;

// A frame buffer of tiles of 64 x 64 pixels that accumulates frames. Each
// frame adds pixelSamples samples to every pixel of the tiles still
// rendering; the colour is the mean since the last reset, and the image
// operations of "imageOperation" (tone mapper, denoiser) are applied in
// their order to a copy of it only when it is mapped: they never reach the
// sums. Beside the sums of all frames, each tile sums its odd frames apart,
// and the two halves' difference estimates the error left. With the albedo
// or the normal channel, it also keeps the mean albedo and shading normal
// of the first surface each sample meets (three floats a pixel), which
// guide the denoiser.
class FrameBuffer : public RenderObject
{
public:
    FrameBuffer(int larghezza, int altezza, OSPFrameBufferFormat formato, uint32_t canali);

    // Starts a frame on its own thread, after the frame the buffer is
    // rendering; the future comes with one reference for the caller.
    RenderTask* avvia(Renderer* renderer, Camera* camera, std::shared_ptr<const WorldScene> mondo,
                      int thread);

    const void* mappa(OSPFrameBufferChannel canale);
    void smappa(const void* memoria);
    float varianza();
    void azzera();

protected:
    void onCommit() override;

private:
    struct Operazione
    {
        ImageOperation::Tipo tipo;
        ToneMapper curva;
    };
    struct Tile
    {
        int x0, y0, x1, y1;
        int frame = 0;
        float errore = 0.f;
        bool illuminata = false;
    };

    void esegui(RenderTask* task, Renderer* renderer, Camera* camera, std::shared_ptr<const WorldScene> mondo,
                int thread, std::shared_ptr<StatoFrame> precedente);
    void rendiFrame(StatoFrame& stato, const Renderer& renderer, const Camera& camera,
                    const WorldScene& mondo, int thread);
    template <typename Tracciatore>
    void rendiTile(Tile& tile, const Tracciatore& tracciatore, int campioni, uint32_t frame);
    // Waits until no frame writes, then holds the buffer for reading.
    std::unique_lock<std::mutex> perLeggere();

    int m_larghezza;
    int m_altezza;
    OSPFrameBufferFormat m_formato;
    uint32_t m_canali;
    std::vector<float> m_colore;
    std::vector<float> m_somma;
    std::vector<float> m_dispari;
    // The guides: sums and means, empty without their channels.
    bool m_guide;
    std::vector<float> m_sommaAlbedo;
    std::vector<float> m_sommaNormale;
    std::vector<float> m_albedo;
    std::vector<float> m_normale;
    std::vector<Tile> m_tile;
    uint32_t m_frame = 0;
    float m_varianza;
    std::vector<Operazione> m_operazioni;
    // Its planes wait for the next mapping.
    Denoiser m_denoiser;
    int m_threadFrame = 1;

    std::mutex m_mutex;
    std::condition_variable m_cambiato;
    bool m_inScrittura = false;
    int m_mappe = 0;
    // A mapped colour: floats, or bytes with the floats they came from gone.
    struct Copia
    {
        std::unique_ptr<float[]> colore;
        std::unique_ptr<unsigned char[]> ottetti;
    };
    std::map<const void*, Copia> m_copie;
    std::shared_ptr<StatoFrame> m_ultimo;
};

} // namespace photorender
