// The "denoiser" image operation and the albedo and normal channels that
// guide it: closer to a reference of many samples than the raw frames, the
// edges kept, an image of one colour left as it is, the same on any number
// of threads, nothing of it in the accumulation, and the picture of the
// filter taken tap by tap.

#include "denoiser.h"
#include "filtropiano.h"
#include "scenaprova.h"

#include <QImage>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <random>

namespace {

constexpr int kTutti = OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE;
constexpr int kConGuide = kTutti | OSP_FB_ALBEDO | OSP_FB_NORMAL;
constexpr int kLarghezza = 120;
constexpr int kAltezza = 90;

void impostaThread(int n)
{
    cpp::Device d = cpp::Device::current();
    d.setParam("numThreads", n);
    d.commit();
}

std::vector<float> leggi(const cpp::FrameBuffer& fb, OSPFrameBufferChannel canale, int larghezza, int altezza,
                         int perPixel = 4)
{
    const auto* p = static_cast<const float*>(fb.map(canale));
    std::vector<float> v;
    if (p)
        v.assign(p, p + size_t(larghezza) * altezza * perPixel);
    fb.unmap(const_cast<float*>(p));
    return v;
}

void frame(const cpp::FrameBuffer& fb, const cpp::Renderer& r, const cpp::Camera& c, const cpp::World& w)
{
    cpp::Future f = fb.renderFrame(r, c, w);
    f.wait();
}

cpp::ImageOperation toneMapper()
{
    cpp::ImageOperation t("tonemapper");
    t.commit();
    return t;
}

cpp::ImageOperation denoiser()
{
    cpp::ImageOperation d("denoiser");
    d.commit();
    return d;
}

// The frame buffer's operations: the tone mapper, then the denoiser if asked.
void operazioni(cpp::FrameBuffer& fb, bool conDenoiser)
{
    std::vector<cpp::ImageOperation> op{toneMapper()};
    if (conDenoiser)
        op.push_back(denoiser());
    fb.setParam("imageOperation", cpp::CopiedData(op));
    fb.commit();
}

// A floor with a box on it and a wall behind them, its top edge against
// the empty sky, under a distant and an ambient light: noise from the
// shadows, the occlusion and the bounces.
cpp::World stanza()
{
    return mondo({modello(quad({-3.f, -2.f, 0.f}, {3.f, -2.f, 0.f}, {3.f, 1.f, 0.f}, {-3.f, 1.f, 0.f}),
                          diffuso(vec3f(0.7f))),
                  modello(quad({-3.f, 1.f, 0.f}, {3.f, 1.f, 0.f}, {3.f, 1.f, 0.45f}, {-3.f, 1.f, 0.45f}),
                          diffuso(vec3f(0.8f, 0.6f, 0.5f))),
                  modello(scatola({-0.9f, -0.6f, 0.f}, {0.1f, 0.2f, 0.35f}), diffuso(vec3f(0.3f, 0.5f, 0.8f)))},
                 {distante(normalize(vec3f(0.5f, 0.6f, -1.f)), 2.f), ambiente(0.6f)});
}

// The frame buffer's first row is the bottom of the camera's screen: with
// the camera's up turned down, the picture's top row is the sky's.
cpp::Camera davanti()
{
    return ortografica({0.f, -5.f, 1.1f}, normalize(vec3f(0.f, 1.f, -0.3f)), {0.f, 0.f, -1.f}, 2.4f,
                       float(kLarghezza) / kAltezza);
}

// The colours after campioni samples a pixel, raw then denoised, from one
// accumulation.
std::pair<std::vector<float>, std::vector<float>> rendiStanza(int campioni, int frame_, int canali = kConGuide)
{
    const cpp::World w = stanza();
    const cpp::Camera c = davanti();
    cpp::Renderer r = tracciatore(8);
    r.setParam("pixelSamples", campioni);
    r.commit();
    cpp::FrameBuffer fb(kLarghezza, kAltezza, OSP_FB_RGBA32F, canali);
    for (int k = 0; k < frame_; ++k)
        frame(fb, r, c, w);
    operazioni(fb, false);
    std::vector<float> grezza = leggi(fb, OSP_FB_COLOR, kLarghezza, kAltezza);
    operazioni(fb, true);
    std::vector<float> pulita = leggi(fb, OSP_FB_COLOR, kLarghezza, kAltezza);
    return {grezza, pulita};
}

double rmse(const std::vector<float>& a, const std::vector<float>& b)
{
    double s = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3)
            s += double(a[i] - b[i]) * double(a[i] - b[i]);
    return std::sqrt(s / double(a.size() / 4 * 3));
}

// The first row from the top of column x whose brightness passes half that
// of the wall below the edge.
int bordo(const std::vector<float>& img, int x)
{
    const auto l = [&](int y) {
        const float* p = &img[4 * (size_t(y) * kLarghezza + x)];
        return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
    };
    float muro = 0.f;
    int y0 = -1;
    for (int y = 0; y < kAltezza; ++y)
        if (img[4 * (size_t(y) * kLarghezza + x) + 3] > 0.5f) {
            y0 = y;
            break;
        }
    if (y0 < 0)
        return -1;
    for (int y = y0 + 2; y < y0 + 6; ++y)
        muro += l(y) / 4.f;
    for (int y = 0; y < kAltezza; ++y)
        if (l(y) > muro / 2.f)
            return y;
    return -1;
}

// A noisy picture of three surfaces and an empty corner, with their albedo
// and normals; with eccessi, a few colours past any measure.
struct Prova
{
    std::vector<float> rgba, albedo, normale;
};

Prova prova(int larghezza, int altezza, bool eccessi)
{
    Prova p;
    const size_t n = size_t(larghezza) * size_t(altezza);
    p.rgba.resize(4 * n);
    p.albedo.resize(3 * n);
    p.normale.resize(3 * n);
    std::mt19937 caso(17);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int y = 0; y < altezza; ++y)
        for (int x = 0; x < larghezza; ++x) {
            const size_t i = size_t(y) * size_t(larghezza) + size_t(x);
            const int superficie = 3 * x / larghezza;
            const bool vuoto = superficie == 2 && 2 * y < altezza;
            for (int c = 0; c < 3; ++c) {
                p.rgba[4 * i + c] =
                    vuoto ? 0.f : (0.2f + 0.25f * superficie) * (0.4f + u(caso)) * float(c + 1) / 3.f;
                p.albedo[3 * i + c] =
                    vuoto ? 0.f : 0.3f + 0.15f * float((superficie + c) % 3) + 0.01f * u(caso);
            }
            p.rgba[4 * i + 3] = vuoto ? 0.f : 1.f;
            p.normale[3 * i] = vuoto ? 0.f : 0.5f * float(superficie) + 0.05f * u(caso);
            p.normale[3 * i + 1] = vuoto ? 0.f : 0.1f * u(caso);
            p.normale[3 * i + 2] = vuoto ? 0.f : 0.8f;
        }
    if (eccessi && n > 40) {
        p.rgba[4 * 5] = INFINITY;
        p.rgba[4 * (n / 2) + 1] = 1e38f;
        p.rgba[4 * (n / 3) + 2] = NAN;
        p.rgba[4 * (n - 7)] = 50.f;
    }
    return p;
}

// The filtered colours agree with the filter taken tap by tap within four
// units in the last place of a colour near one: only the exponential is
// worked out otherwise, and that is 250 times finer than a step of the
// picture's bytes, which agree everywhere. What is past any measure is so
// in both.
QString confronta(const std::vector<float>& trovato, const std::vector<float>& atteso)
{
    if (trovato.size() != atteso.size())
        return QStringLiteral("%1 values, %2 expected").arg(trovato.size()).arg(atteso.size());
    for (size_t i = 0; i < atteso.size(); ++i) {
        const float a = trovato[i], b = atteso[i];
        if (!std::isfinite(b) || !std::isfinite(a)) {
            if (std::isnan(a) != std::isnan(b) || (!std::isnan(b) && a != b))
                return QStringLiteral("value %1: %2, expected %3").arg(i).arg(a).arg(b);
            continue;
        }
        if (std::fabs(a - b) > 1e-6f * std::max(1.f, std::fabs(b)) || int(a * 255) != int(b * 255))
            return QStringLiteral("value %1: %2, expected %3")
                .arg(i)
                .arg(double(a), 0, 'g', 9)
                .arg(double(b), 0, 'g', 9);
    }
    return QString();
}

QImage immagine(const std::vector<float>& img)
{
    QImage q(kLarghezza, kAltezza, QImage::Format_RGB32);
    for (int y = 0; y < kAltezza; ++y)
        for (int x = 0; x < kLarghezza; ++x) {
            const float* p = &img[4 * (size_t(y) * kLarghezza + x)];
            q.setPixel(x, y, qRgb(int(p[0] * 255 + 0.5f), int(p[1] * 255 + 0.5f), int(p[2] * 255 + 0.5f)));
        }
    return q;
}

} // namespace

class TestDenoiser : public QObject
{
    Q_OBJECT

private slots:
    // The module the render pass asks for is there; another is not.
    void initTestCase()
    {
        Diagnostica d;
        const char* argv[] = {"VeltoCad", "--osp:load-modules=denoiser,cuda"};
        int argc = 2;
        QCOMPARE(ospInit(&argc, argv), OSP_NO_ERROR);
        QCOMPARE(Diagnostica::righe(), QStringList{QStringLiteral("module \"cuda\" is not available")});
        QVERIFY(cpp::ImageOperation("denoiser"));
    }
    void cleanup() { impostaThread(0); }
    void cleanupTestCase() { ospShutdown(); }

    void piuVicinoAlRiferimento_data();
    void piuVicinoAlRiferimento();
    void coloreUnicoInvariato();
    void stessoRisultatoConOgniThread();
    void nienteNellAccumulo();
    void guideSpenteComeOggi();
    void albedoENormale();
    void comeIlFiltroPiano_data();
    void comeIlFiltroPiano();
    void stanzaComeIlFiltroPiano();
};

void TestDenoiser::piuVicinoAlRiferimento_data()
{
    QTest::addColumn<int>("campioni");
    QTest::addColumn<int>("frame");
    QTest::newRow("1 frame of 2 samples") << 2 << 1;
    QTest::newRow("4 frames of 1 sample") << 1 << 4;
    QTest::newRow("2 frames of 4 samples") << 4 << 2;
}

// Against the same room at 512 samples a pixel: the denoised image is much
// closer than the raw one, and the wall's top edge against the sky stays
// within a pixel of the reference's.
void TestDenoiser::piuVicinoAlRiferimento()
{
    QFETCH(int, campioni);
    QFETCH(int, frame);
    static const std::vector<float> riferimento = rendiStanza(32, 16).first;
    const auto [grezza, pulita] = rendiStanza(campioni, frame);
    const double prima = rmse(grezza, riferimento);
    const double dopo = rmse(pulita, riferimento);
    if (!(dopo < 0.5 * prima)) {
        const QString dir = QDir::temp().filePath(QStringLiteral("veltocad_denoiser"));
        QDir().mkpath(dir);
        immagine(riferimento).save(dir + QStringLiteral("/riferimento.png"));
        immagine(grezza).save(dir + QStringLiteral("/grezza_%1x%2.png").arg(campioni).arg(frame));
        immagine(pulita).save(dir + QStringLiteral("/pulita_%1x%2.png").arg(campioni).arg(frame));
    }
    QVERIFY2(dopo < 0.5 * prima, qPrintable(QStringLiteral("RMSE raw %1, denoised %2").arg(prima).arg(dopo)));
    int colonne = 0;
    for (int x = 10; x < kLarghezza - 10; ++x) {
        const int atteso = bordo(riferimento, x);
        QVERIFY(atteso > 0);
        const int trovato = bordo(pulita, x);
        QVERIFY2(std::abs(trovato - atteso) <= 1,
                 qPrintable(QStringLiteral("column %1: edge at %2, the reference's at %3").arg(x).arg(trovato).arg(atteso)));
        ++colonne;
    }
    QVERIFY(colonne > 50);
}

// A luminous quad filling the view: every pixel alike, so the filter moves
// none of them, to the bit.
void TestDenoiser::coloreUnicoInvariato()
{
    const cpp::World w =
        mondo({modello(quad({-3.f, -3.f, 0.f}, {3.f, -3.f, 0.f}, {3.f, 3.f, 0.f}, {-3.f, 3.f, 0.f}),
                       luminoso(vec3f(0.9f, 0.5f, 0.2f), 0.8f))},
              {});
    const cpp::Camera c = ortografica({0.f, 0.f, 5.f}, {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, 4.f, 1.f);
    cpp::FrameBuffer fb(64, 48, OSP_FB_RGBA32F, kConGuide);
    frame(fb, tracciatore(), c, w);
    operazioni(fb, false);
    const std::vector<float> grezza = leggi(fb, OSP_FB_COLOR, 64, 48);
    operazioni(fb, true);
    const std::vector<float> pulita = leggi(fb, OSP_FB_COLOR, 64, 48);
    QVERIFY(grezza[0] > 0.f);
    QVERIFY(std::memcmp(grezza.data(), pulita.data(), grezza.size() * sizeof(float)) == 0);
}

void TestDenoiser::stessoRisultatoConOgniThread()
{
    std::vector<float> immagini[2];
    for (int giro = 0; giro < 2; ++giro) {
        impostaThread(giro == 0 ? 1 : 8);
        immagini[giro] = rendiStanza(1, 2).second;
    }
    QVERIFY(std::memcmp(immagini[0].data(), immagini[1].data(), immagini[0].size() * sizeof(float)) == 0);
}

// The denoised colour is a copy: frames after a mapping go on from the raw
// sums, as in a buffer that never had the denoiser.
void TestDenoiser::nienteNellAccumulo()
{
    const cpp::World w = stanza();
    const cpp::Camera c = davanti();
    const cpp::Renderer r = tracciatore(8);
    cpp::FrameBuffer con(kLarghezza, kAltezza, OSP_FB_RGBA32F, kConGuide);
    cpp::FrameBuffer senza(kLarghezza, kAltezza, OSP_FB_RGBA32F, kConGuide);
    operazioni(con, true);
    operazioni(senza, false);
    std::vector<float> pulita;
    for (int k = 0; k < 3; ++k) {
        frame(con, r, c, w);
        frame(senza, r, c, w);
        pulita = leggi(con, OSP_FB_COLOR, kLarghezza, kAltezza);
    }
    for (OSPFrameBufferChannel canale : {OSP_FB_ACCUM, OSP_FB_VARIANCE}) {
        const std::vector<float> a = leggi(con, canale, kLarghezza, kAltezza);
        const std::vector<float> b = leggi(senza, canale, kLarghezza, kAltezza);
        QVERIFY(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
    }
    // Taken off, the colour is the tone mapper's alone again.
    operazioni(con, false);
    const std::vector<float> a = leggi(con, OSP_FB_COLOR, kLarghezza, kAltezza);
    const std::vector<float> b = leggi(senza, OSP_FB_COLOR, kLarghezza, kAltezza);
    QVERIFY(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
    QVERIFY(std::memcmp(a.data(), pulita.data(), a.size() * sizeof(float)) != 0);
}

// Gathering the guides draws no random number of a sample: the colour is
// that of a buffer without them, bit for bit.
void TestDenoiser::guideSpenteComeOggi()
{
    const std::vector<float> conGuide = rendiStanza(2, 2, kConGuide).first;
    const std::vector<float> senzaGuide = rendiStanza(2, 2, kTutti).first;
    QVERIFY(std::memcmp(conGuide.data(), senzaGuide.data(), conGuide.size() * sizeof(float)) == 0);
}

// A wall of one colour facing the camera: its albedo and its normal towards
// the eye; the sky none.
void TestDenoiser::albedoENormale()
{
    const vec3f kd(0.2f, 0.4f, 0.6f);
    const cpp::World w = mondo({modello(quad({-1.f, -1.f, 0.f}, {1.f, -1.f, 0.f}, {1.f, 1.f, 0.f}, {-1.f, 1.f, 0.f}),
                                        diffuso(kd))},
                               {ambiente(1.f)});
    const cpp::Camera c = ortografica({0.f, 0.f, 5.f}, {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, 4.f, 1.f);
    cpp::FrameBuffer fb(32, 32, OSP_FB_RGBA32F, kConGuide);
    frame(fb, tracciatore(), c, w);
    frame(fb, tracciatore(), c, w);
    const std::vector<float> albedo = leggi(fb, OSP_FB_ALBEDO, 32, 32, 3);
    const std::vector<float> normale = leggi(fb, OSP_FB_NORMAL, 32, 32, 3);
    QCOMPARE(albedo.size(), size_t(32 * 32 * 3));
    const size_t mezzo = 3 * (16 * 32 + 16);
    for (int k = 0; k < 3; ++k)
        QVERIFY(std::fabs(albedo[mezzo + k] - kd[k]) < 1e-6f);
    QVERIFY(std::fabs(normale[mezzo + 2] - 1.f) < 1e-6f);
    QCOMPARE(albedo[0], 0.f);
    QCOMPARE(normale[0] + normale[1] + normale[2], 0.f);
    // Not asked for, not kept.
    cpp::FrameBuffer senza(32, 32, OSP_FB_RGBA32F, kTutti);
    QVERIFY(!senza.map(OSP_FB_ALBEDO));
    QVERIFY(!senza.map(OSP_FB_NORMAL));
}

void TestDenoiser::comeIlFiltroPiano_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<bool>("conAlbedo");
    QTest::addColumn<bool>("conNormali");
    QTest::addColumn<bool>("eccessi");
    QTest::addColumn<int>("thread");
    QTest::newRow("200 x 120, albedo and normals") << 200 << 120 << true << true << false << 4;
    // Rows that end in part of a group of pixels taken at once.
    QTest::newRow("37 x 23") << 37 << 23 << true << true << false << 3;
    QTest::newRow("albedo only") << 96 << 40 << true << false << false << 2;
    QTest::newRow("normals only") << 96 << 40 << false << true << false << 2;
    QTest::newRow("no guides") << 96 << 40 << false << false << false << 1;
    QTest::newRow("colours past any measure") << 96 << 40 << true << true << true << 8;
    QTest::newRow("one pixel") << 1 << 1 << true << true << false << 1;
    QTest::newRow("one row") << 70 << 1 << true << true << false << 2;
}

void TestDenoiser::comeIlFiltroPiano()
{
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(bool, conAlbedo);
    QFETCH(bool, conNormali);
    QFETCH(bool, eccessi);
    QFETCH(int, thread);
    const Prova p = prova(larghezza, altezza, eccessi);
    const float* albedo = conAlbedo ? p.albedo.data() : nullptr;
    const float* normale = conNormali ? p.normale.data() : nullptr;
    std::vector<float> atteso = p.rgba;
    riferimento::filtroPiano(atteso.data(), albedo, normale, larghezza, altezza);
    photorender::Denoiser d;
    // Twice: the planes kept from the first image hold nothing of it.
    for (int volta = 0; volta < 2; ++volta) {
        std::vector<float> trovato = p.rgba;
        d.applica(trovato.data(), albedo, normale, larghezza, altezza, thread);
        const QString scarto = confronta(trovato, atteso);
        QVERIFY2(scarto.isEmpty(), qPrintable(scarto));
    }
    QVERIFY(larghezza * altezza < 40
            || std::memcmp(atteso.data(), p.rgba.data(), atteso.size() * sizeof(float)) != 0);
}

// The room as the frame buffer gives it, its guides and its denoised
// colour: the picture of the filter taken tap by tap.
void TestDenoiser::stanzaComeIlFiltroPiano()
{
    const cpp::World w = stanza();
    const cpp::Camera c = davanti();
    const cpp::Renderer r = tracciatore(8);
    cpp::FrameBuffer fb(kLarghezza, kAltezza, OSP_FB_RGBA32F, kConGuide);
    frame(fb, r, c, w);
    frame(fb, r, c, w);
    operazioni(fb, false);
    std::vector<float> atteso = leggi(fb, OSP_FB_COLOR, kLarghezza, kAltezza);
    const std::vector<float> albedo = leggi(fb, OSP_FB_ALBEDO, kLarghezza, kAltezza, 3);
    const std::vector<float> normale = leggi(fb, OSP_FB_NORMAL, kLarghezza, kAltezza, 3);
    riferimento::filtroPiano(atteso.data(), albedo.data(), normale.data(), kLarghezza, kAltezza);
    operazioni(fb, true);
    const QString scarto = confronta(leggi(fb, OSP_FB_COLOR, kLarghezza, kAltezza), atteso);
    QVERIFY2(scarto.isEmpty(), qPrintable(scarto));
}

QTEST_GUILESS_MAIN(TestDenoiser)
#include "tst_denoiser.moc"
