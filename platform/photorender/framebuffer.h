#pragma once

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
// rendering; the colour is the mean since the last reset, and the tone
// mapper of "imageOperation" is applied to it only when it is mapped.
// Beside the sums of all frames, each tile sums its odd frames apart, and
// the two halves' difference estimates the error left.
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
    std::vector<Tile> m_tile;
    uint32_t m_frame = 0;
    float m_varianza;
    std::vector<ToneMapper> m_operazioni;
    int m_threadFrame = 1;

    std::mutex m_mutex;
    std::condition_variable m_cambiato;
    bool m_inScrittura = false;
    int m_mappe = 0;
    std::map<const void*, std::vector<unsigned char>> m_copie;
    std::shared_ptr<StatoFrame> m_ultimo;
};

} // namespace photorender
