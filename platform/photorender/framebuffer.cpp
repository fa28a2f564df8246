/*
 * Accumulates frames tile by tile and turns the sums into the channels a caller maps. avvia starts
 * a detached thread in esegui, which waits for the frame before it and for mapped channels to be
 * given back, then lets rendiFrame share the unfinished tiles among threads. rendiTile adds
 * samples to the sums and derives the tile's mean and error, which decides whether later frames
 * visit it again. m_mutex guards m_inScrittura and m_mappe: while a frame writes, readers wait,
 * and while a channel is mapped, frames wait.
 */
#include "framebuffer.h"

#include "camera.h"
#include "dataarray.h"
#include "fili.h"
#include "imageoperation.h"
#include "pathtracer.h"
#include "photorenderlog.h"
#include "renderer.h"
#include "rendertask.h"
#include "scivistracer.h"
#include "worldscene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace photorender {

using rkcommon::math::vec3f;

namespace {
constexpr int kLatoTile = 64;

// Adding a half before the cut rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.5, cut to 255.
uint8_t byte(float v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// The sRGB curve, straight near black and a power above it: a linear 0.5 becomes about 0.735,
// which byte turns into 188.
float srgb(float v)
{
    v = std::clamp(v, 0.f, 1.f);
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1.f / 2.4f) - 0.055f;
}
} // namespace

FrameBuffer::FrameBuffer(int larghezza, int altezza, OSPFrameBufferFormat formato, uint32_t canali)
    : RenderObject(OSP_FRAMEBUFFER, "framebuffer")
    , m_larghezza(larghezza)
    , m_altezza(altezza)
    , m_formato(formato)
    , m_canali(canali)
    , m_guide((canali & (OSP_FB_ALBEDO | OSP_FB_NORMAL)) != 0)
    , m_varianza(std::numeric_limits<float>::infinity())
{
    const size_t n = size_t(larghezza) * size_t(altezza) * 4;
    m_colore.assign(n, 0.f);
    m_somma.assign(n, 0.f);
    m_dispari.assign(n, 0.f);
    if (m_guide)
        for (auto* v : {&m_sommaAlbedo, &m_sommaNormale, &m_albedo, &m_normale})
            v->assign(n / 4 * 3, 0.f);
    // Tiles at the right and bottom edges are cut to the image: 100 x 70 pixels give four tiles,
    // the last covering x 64 to 100 and y 64 to 70, ends excluded.
    for (int y = 0; y < altezza; y += kLatoTile)
        for (int x = 0; x < larghezza; x += kLatoTile)
            m_tile.push_back({x, y, std::min(x + kLatoTile, larghezza), std::min(y + kLatoTile, altezza)});
}

void FrameBuffer::onCommit()
{
    // The list is built aside and swapped in under the lock, so a mapping sees either the old
    // operations or the new ones. Kind and curve are copied by value; with no usable object the
    // list ends up empty.
    std::vector<Operazione> operazioni;
    RenderObject* o = objectParam("imageOperation", OSP_OBJECT);
    std::vector<RenderObject*> elenco;
    if (o && o->tipo() == OSP_IMAGE_OPERATION) {
        elenco.push_back(o);
    } else if (o && o->tipo() == OSP_DATA
               && static_cast<DataArray*>(o)->tipoElementi() == OSP_IMAGE_OPERATION) {
        auto* lista = static_cast<DataArray*>(o);
        for (uint64_t i = 0; i < lista->totale(); ++i)
            if (lista->oggetto(i))
                elenco.push_back(lista->oggetto(i));
    } else if (o) {
        qCDebug(lcFotoreal) << "frame buffer: imageOperation holds objects of another kind";
    }
    for (RenderObject* op : elenco) {
        const auto* operazione = static_cast<ImageOperation*>(op);
        operazioni.push_back({operazione->tipoOperazione(), operazione->curva()});
    }
    std::unique_lock<std::mutex> lock = perLeggere();
    m_operazioni = std::move(operazioni);
}

// The returned lock must be kept while reading: esegui needs the same mutex to raise
// m_inScrittura, so no frame can start writing before it is let go.
std::unique_lock<std::mutex> FrameBuffer::perLeggere()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cambiato.wait(lock, [this] { return !m_inScrittura; });
    return lock;
}

void FrameBuffer::azzera()
{
    // The last frame is waited for with the mutex free, because esegui takes that mutex both to
    // begin and to end its writing.
    std::shared_ptr<StatoFrame> ultimo;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ultimo = m_ultimo;
    }
    // A reset never falls in the middle of a frame.
    if (ultimo)
        ultimo->attendi();
    std::unique_lock<std::mutex> lock = perLeggere();
    std::fill(m_colore.begin(), m_colore.end(), 0.f);
    std::fill(m_somma.begin(), m_somma.end(), 0.f);
    std::fill(m_dispari.begin(), m_dispari.end(), 0.f);
    for (auto* v : {&m_sommaAlbedo, &m_sommaNormale, &m_albedo, &m_normale})
        std::fill(v->begin(), v->end(), 0.f);
    // A frame count of zero makes rendiFrame take the tile again whatever its error was.
    for (Tile& t : m_tile) {
        t.frame = 0;
        t.errore = 0.f;
        t.illuminata = false;
    }
    m_frame = 0;
    m_varianza = std::numeric_limits<float>::infinity();
}

float FrameBuffer::varianza()
{
    std::unique_lock<std::mutex> lock = perLeggere();
    return m_varianza;
}

// Accumulation, variance, albedo and normal hand out the buffer's own memory, the variance channel
// being the odd frames' sums as they stand; colour hands out a processed copy. A successful call
// raises m_mappe and so holds back the next frame until its smappa.
const void* FrameBuffer::mappa(OSPFrameBufferChannel canale)
{
    std::unique_lock<std::mutex> lock = perLeggere();
    const void* memoria = nullptr;
    if (canale == OSP_FB_ACCUM && (m_canali & OSP_FB_ACCUM)) {
        memoria = m_somma.data();
    } else if (canale == OSP_FB_VARIANCE && (m_canali & OSP_FB_VARIANCE)) {
        memoria = m_dispari.data();
    } else if (canale == OSP_FB_ALBEDO && (m_canali & OSP_FB_ALBEDO)) {
        memoria = m_albedo.data();
    } else if (canale == OSP_FB_NORMAL && (m_canali & OSP_FB_NORMAL)) {
        memoria = m_normale.data();
    } else if (canale == OSP_FB_COLOR && (m_canali & OSP_FB_COLOR) && m_formato != OSP_FB_NONE) {
        const size_t pixel = size_t(m_larghezza) * size_t(m_altezza);
        const int thread = std::max(1, m_threadFrame);
        // Every pass over the pixels goes in blocks to the threads of the
        // last frame as they come free: the sky's pixels cost more than the
        // dark ones, and the copy's pages are first touched by them too.
        constexpr size_t kBlocco = 16384;
        // Rounded up so the remainder gets a block: 640 x 480 is 307200 pixels, hence 19 blocks,
        // the last of 12288 pixels.
        const size_t blocchi = (pixel + kBlocco - 1) / kBlocco;
        Fili fili(thread);
        auto perTratti = [&](auto&& passo) {
            fili.perParti(blocchi, [&](size_t da, size_t a) {
                for (size_t k = da; k < a; ++k)
                    passo(k * kBlocco, std::min(pixel, (k + 1) * kBlocco));
            });
        };
        Copia copia;
        // The float colour is the copy itself when the buffer keeps floats.
        std::unique_ptr<float[]> lavoro(new float[4 * pixel]);
        float* c = lavoro.get();
        // The tone mapper takes each pixel on its own, from the colour or
        // from the copy.
        auto mappaTono = [&](const ToneMapper& curva, const float* da, float* a, size_t i0, size_t i1) {
            for (size_t i = i0; i < i1; ++i) {
                const vec3f v = curva.applica(vec3f(da[4 * i], da[4 * i + 1], da[4 * i + 2]));
                a[4 * i] = v.x;
                a[4 * i + 1] = v.y;
                a[4 * i + 2] = v.z;
                a[4 * i + 3] = da[4 * i + 3];
            }
        };
        // A leading tone mapper is joined with the copy into one pass, reading m_colore and
        // writing c; the loop below then starts at the second operation so that the curve is not
        // applied twice.
        const bool primoTono = !m_operazioni.empty() && m_operazioni.front().tipo != ImageOperation::Tipo::Denoiser;
        perTratti([&](size_t da, size_t a) {
            if (primoTono)
                mappaTono(m_operazioni.front().curva, m_colore.data(), c, da, a);
            else
                std::memcpy(c + 4 * da, m_colore.data() + 4 * da, (a - da) * 4 * sizeof(float));
        });
        // In their order, each over the threads of the last frame.
        for (size_t o = primoTono ? 1 : 0; o < m_operazioni.size(); ++o) {
            const Operazione& op = m_operazioni[o];
            if (op.tipo == ImageOperation::Tipo::Denoiser) {
                // m_guide is set by either channel, and both guides are then accumulated, but the
                // filter gets just those whose own channel was asked for.
                m_denoiser.applica(c, m_guide && (m_canali & OSP_FB_ALBEDO) ? m_albedo.data() : nullptr,
                                   m_guide && (m_canali & OSP_FB_NORMAL) ? m_normale.data() : nullptr,
                                   m_larghezza, m_altezza, thread);
                continue;
            }
            // Source and target may be the same array, as a pixel's values are read before they
            // are written.
            perTratti([&](size_t da, size_t a) { mappaTono(op.curva, c, c, da, a); });
        }
        if (m_formato == OSP_FB_RGBA32F) {
            // Moving the unique_ptr does not move the floats, so this pointer stays valid once the
            // copy is in the map.
            memoria = c;
            copia.colore = std::move(lavoro);
        } else {
            copia.ottetti.reset(new unsigned char[4 * pixel]);
            unsigned char* b = copia.ottetti.get();
            const bool gamma = m_formato == OSP_FB_SRGBA;
            perTratti([&](size_t da, size_t a) {
                // Every fourth value is alpha, which stays linear even in the sRGB format.
                for (size_t i = 4 * da; i < 4 * a; ++i)
                    b[i] = byte(gamma && i % 4 != 3 ? srgb(c[i]) : c[i]);
            });
            memoria = b;
        }
        // The copy is filed under the address the caller receives, which is how smappa finds it.
        m_copie.emplace(memoria, std::move(copia));
    } else {
        qCDebug(lcFotoreal) << "frame buffer: channel" << int(canale) << "is not kept";
        return nullptr;
    }
    ++m_mappe;
    return memoria;
}

void FrameBuffer::smappa(const void* memoria)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!memoria || m_mappe == 0)
            return;
        // For a channel without a copy this erases nothing, and the count alone falls. The count
        // does not tell pointers apart, so each successful mappa needs exactly one smappa.
        m_copie.erase(memoria);
        --m_mappe;
    }
    m_cambiato.notify_all();
}

RenderTask* FrameBuffer::avvia(Renderer* renderer, Camera* camera, std::shared_ptr<const WorldScene> mondo,
                               int thread)
{
    auto* task = new RenderTask();
    std::shared_ptr<StatoFrame> precedente;
    {
        // Taking the previous state and storing the new one under a single lock chains the frames:
        // two calls at once cannot wait for the same predecessor.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threadFrame = thread;
        precedente = m_ultimo;
        m_ultimo = task->stato();
    }
    // The frame's thread holds what the frame reads until it ends.
    task->retain();
    retain();
    renderer->retain();
    camera->retain();
    std::thread(&FrameBuffer::esegui, this, task, renderer, camera, std::move(mondo), thread,
                std::move(precedente))
        .detach();
    return task;
}

void FrameBuffer::esegui(RenderTask* task, Renderer* renderer, Camera* camera,
                         std::shared_ptr<const WorldScene> mondo, int thread,
                         std::shared_ptr<StatoFrame> precedente)
{
    if (precedente)
        precedente->attendi();
    // A reference of its own, because the task may be deleted by its release below while the state
    // must still announce the end.
    const std::shared_ptr<StatoFrame> stato = task->stato();
    {
        // Nothing is written while the caller reads a mapped channel.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cambiato.wait(lock, [this] { return !m_inScrittura && m_mappe == 0; });
        m_inScrittura = true;
    }
    // Rendering runs with the mutex free; the flag raised above keeps readers asleep in
    // perLeggere, and smappa or avvia can still take the lock.
    stato->avvia();
    rendiFrame(*stato, *renderer, *camera, *mondo, thread);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inScrittura = false;
    }
    m_cambiato.notify_all();
    // Everything is let go before the frame says it is over, the buffer
    // itself perhaps with its last reference.
    mondo.reset();
    camera->release();
    renderer->release();
    task->release();
    // From here on no member may be touched; what follows uses a local.
    release();
    stato->concludi();
}

void FrameBuffer::rendiFrame(StatoFrame& stato, const Renderer& renderer, const Camera& camera,
                             const WorldScene& mondo, int thread)
{
    const float soglia = renderer.sogliaVarianza();
    std::vector<size_t> attive;
    for (size_t i = 0; i < m_tile.size(); ++i) {
        const Tile& t = m_tile[i];
        // With a threshold set, a tile rests after two frames once its error is below it. The
        // negated test keeps a tile whose error is not a number, and an unlit tile, with error 0,
        // rests too.
        if (soglia <= 0.f || t.frame < 2 || !(t.errore < soglia))
            attive.push_back(i);
    }
    stato.totale.store(static_cast<int>(attive.size()));
    const int campioni = renderer.campioniPixel();
    const uint32_t frame = m_frame;
    // Each index is handed out once, so a tile belongs to one thread and its pixels are written
    // without a lock. Cancelling is looked at between tiles: a tile once begun is finished, and
    // its mean uses its own frame count.
    std::atomic<size_t> prossima{0};
    auto lavora = [&](auto& tracciatore) {
        for (;;) {
            const size_t k = prossima.fetch_add(1);
            if (k >= attive.size() || stato.annullato.load())
                return;
            rendiTile(m_tile[attive[k]], tracciatore, campioni, frame);
            stato.fatti.fetch_add(1);
        }
    };
    auto inParallelo = [&](auto& tracciatore) {
        // This thread works too, so n counts it: 8 threads and 3 tiles start 2 helpers. With no
        // active tile n is still 1 and the loop ends at once.
        const int n = std::max(1, std::min<int>(thread, static_cast<int>(attive.size())));
        std::vector<std::thread> aiutanti;
        for (int i = 1; i < n; ++i)
            aiutanti.emplace_back([&] { lavora(tracciatore); });
        lavora(tracciatore);
        for (std::thread& t : aiutanti)
            t.join();
    };
    if (renderer.modo() == Renderer::Modo::PathTracer) {
        const PathTracer tracciatore(renderer, camera, mondo);
        inParallelo(tracciatore);
    } else {
        const ScivisTracer tracciatore(renderer, camera, mondo);
        inParallelo(tracciatore);
    }
    ++m_frame;
    // The mean over the lit tiles, infinite until each has two frames.
    double somma = 0.0;
    int illuminate = 0;
    bool presto = false;
    for (const Tile& t : m_tile) {
        if (!t.illuminata)
            continue;
        if (t.frame < 2)
            presto = true;
        somma += t.errore;
        ++illuminate;
    }
    if (presto)
        m_varianza = std::numeric_limits<float>::infinity();
    else
        m_varianza = illuminate ? static_cast<float>(somma / illuminate) : 0.f;
}

template <typename Tracciatore>
void FrameBuffer::rendiTile(Tile& tile, const Tracciatore& tracciatore, int campioni, uint32_t frame)
{
    // Frames count from zero, so the odd half holds the tile's second, fourth and later
    // even-placed frames.
    const bool dispari = tile.frame % 2 == 1;
    for (int y = tile.y0; y < tile.y1; ++y)
        for (int x = tile.x0; x < tile.x1; ++x) {
            float somma[4] = {0.f, 0.f, 0.f, 0.f};
            float sommaGuida[6] = {0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
            for (int s = 0; s < campioni; ++s) {
                float rgba[4];
                float guida[6];
                tracciatore.pixel(x, y, m_larghezza, m_altezza, static_cast<uint32_t>(s), frame, rgba,
                                  m_guide ? guida : nullptr);
                for (int c = 0; c < 4; ++c)
                    somma[c] += rgba[c];
                if (m_guide)
                    for (int c = 0; c < 6; ++c)
                        sommaGuida[c] += guida[c];
            }
            if (m_guide) {
                const size_t g = 3 * (size_t(y) * m_larghezza + x);
                for (int c = 0; c < 3; ++c) {
                    m_sommaAlbedo[g + c] += sommaGuida[c];
                    m_sommaNormale[g + c] += sommaGuida[3 + c];
                }
            }
            float* p = &m_somma[4 * (size_t(y) * m_larghezza + x)];
            float* q = &m_dispari[4 * (size_t(y) * m_larghezza + x)];
            for (int c = 0; c < 4; ++c) {
                p[c] += somma[c];
                if (dispari)
                    q[c] += somma[c];
            }
        }
    ++tile.frame;
    const int n = tile.frame;
    // Samples per pixel in the two halves: after 3 frames of 4 samples the even half has 8, the
    // odd half 4, and the mean divides by 12.
    const float nPari = static_cast<float>((n + 1) / 2) * campioni;
    const float nDispari = static_cast<float>(n / 2) * campioni;
    const float perMedia = 1.f / (static_cast<float>(n) * campioni);
    double scarto2 = 0.0, luminosita = 0.0;
    for (int y = tile.y0; y < tile.y1; ++y)
        for (int x = tile.x0; x < tile.x1; ++x) {
            const size_t i = 4 * (size_t(y) * m_larghezza + x);
            for (int c = 0; c < 4; ++c)
                m_colore[i + c] = m_somma[i + c] * perMedia;
            // The mean normal is stored as it comes, without being brought back to length one.
            if (m_guide) {
                const size_t g = 3 * (size_t(y) * m_larghezza + x);
                for (int c = 0; c < 3; ++c) {
                    m_albedo[g + c] = m_sommaAlbedo[g + c] * perMedia;
                    m_normale[g + c] = m_sommaNormale[g + c] * perMedia;
                }
            }
            for (int c = 0; c < 3; ++c) {
                luminosita += m_colore[i + c];
                if (n >= 2) {
                    // The even half is not stored; it is the full sum less the odd one.
                    const double a = (m_somma[i + c] - m_dispari[i + c]) / nPari;
                    const double b = m_dispari[i + c] / nDispari;
                    scarto2 += (a - b) * (a - b);
                }
            }
        }
    tile.illuminata = luminosita > 0.0;
    // A zero here does not mean a finished tile when n is 1: rendiFrame checks the frame count
    // first. Leaving early also avoids dividing by zero brightness.
    if (n < 2 || !tile.illuminata) {
        tile.errore = 0.f;
        return;
    }
    // The halves' difference has the variance s2 (1/nPari + 1/nDispari) for
    // s2 the variance of one sample; the mean of all the samples has s2 over
    // their number. Its root mean square over the tile, relative to the
    // tile's mean brightness.
    const double valori = 3.0 * (tile.x1 - tile.x0) * (tile.y1 - tile.y0);
    // Two frames of 4 samples give 1 / (8 * (1/4 + 1/4)) = 1/4. If the halves then differ by 0.1
    // in root mean square, the error is 0.05, and over a mean brightness of 0.5 it becomes 0.1.
    const double fattore = 1.0 / (static_cast<double>(n) * campioni * (1.0 / nPari + 1.0 / nDispari));
    tile.errore = static_cast<float>(std::sqrt(scarto2 / valori * fattore) / (luminosita / valori));
}

} // namespace photorender
