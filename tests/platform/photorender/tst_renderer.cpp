// The settings of the three renderers that the rendering pass sets.

#include "scenaprova.h"

#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

const float kPi = 3.14159265358979f;

// The mean of frames frames of samples samples a pixel.
std::vector<float> fotogrammi(const cpp::Renderer& r, const cpp::Camera& c, const cpp::World& w, int lato,
                              int frames)
{
    cpp::FrameBuffer fb(lato, lato, OSP_FB_RGBA32F, OSP_FB_COLOR | OSP_FB_ACCUM);
    for (int k = 0; k < frames; ++k)
        fb.renderFrame(r, c, w).wait();
    const auto* p = static_cast<const float*>(fb.map(OSP_FB_COLOR));
    std::vector<float> v(p, p + size_t(lato) * lato * 4);
    fb.unmap(const_cast<float*>(p));
    return v;
}

const float* px(const std::vector<float>& img, int lato, int x, int y)
{
    return &img[4 * (size_t(y) * lato + x)];
}

cpp::Camera dallAlto(float altezza = 4.f)
{
    return ortografica({0.f, 0.f, 5.f}, {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, altezza, 1.f);
}

cpp::GeometricModel pavimento(float kd = 0.5f)
{
    return modello(quad({-2.f, -2.f, 0.f}, {2.f, -2.f, 0.f}, {2.f, 2.f, 0.f}, {-2.f, 2.f, 0.f}),
                   diffuso(vec3f(kd)));
}

// A slab floating over the floor, its shadow cast to +x by the light.
cpp::GeometricModel lastra()
{
    return modello(scatola({-0.5f, -0.5f, 1.f}, {0.5f, 0.5f, 1.2f}), diffuso(vec3f(0.5f)));
}

cpp::Light sfera(vec3f centro, float raggio, float intensita)
{
    cpp::Light l("sphere");
    l.setParam("position", centro);
    l.setParam("radius", raggio);
    l.setParam("intensity", intensita);
    l.setParam("intensityQuantity", uint32_t(OSP_INTENSITY_QUANTITY_INTENSITY));
    l.setParam("visible", true);
    l.commit();
    return l;
}

} // namespace

class TestRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(ospInit(), OSP_NO_ERROR); }
    void cleanupTestCase() { ospShutdown(); }

    void campioniLuceScelti();
    void diffusioniMassime();
    void luciVisibili_data();
    void luciVisibili();
    void scivisLuceDirettaEOmbre_data();
    void scivisLuceDirettaEOmbre();
};

// One light sample a hit, chosen by what each light brings, converges to
// every light sampled at each hit; a light that brings nothing to a point
// is never chosen there, so the point is as exact as with every light.
void TestRenderer::campioniLuceScelti()
{
    // A spot that lights only the left of the floor, a distant light over
    // all of it.
    cpp::Light spot("spot");
    spot.setParam("position", vec3f(-1.f, 0.f, 2.f));
    spot.setParam("direction", vec3f(0.f, 0.f, -1.f));
    spot.setParam("openingAngle", 40.f);
    spot.setParam("penumbraAngle", 0.f);
    spot.setParam("intensity", 8.f);
    spot.setParam("intensityQuantity", uint32_t(OSP_INTENSITY_QUANTITY_INTENSITY));
    spot.commit();
    const cpp::World w = mondo({pavimento()}, {spot, distante(vec3f(0.f, 0.f, -1.f), 1.f)});
    const cpp::Camera c = dallAlto();
    cpp::Renderer tutte = tracciatore(1), una = tracciatore(1);
    tutte.setParam("lightSamples", -1);
    tutte.commit();
    una.setParam("lightSamples", 1);
    una.commit();
    const int lato = 32;
    const std::vector<float> a = fotogrammi(tutte, c, w, lato, 1);
    const std::vector<float> b = fotogrammi(una, c, w, lato, 64);
    const std::vector<float> b1 = fotogrammi(una, c, w, lato, 1);
    // Under the spot (x = -1): the one sample is either light, so a single
    // frame is noisy and the mean of many is close.
    const float* sottoA = px(a, lato, 8, 16);
    QVERIFY(std::fabs(px(b, lato, 8, 16)[0] - sottoA[0]) < 0.05f * sottoA[0]);
    int diversi = 0;
    for (int y = 12; y < 20; ++y)
        for (int x = 6; x < 10; ++x)
            diversi += px(b1, lato, x, y)[0] != px(a, lato, x, y)[0];
    QVERIFY(diversi > 0);
    // Far right (x = 1.8), out of the spot's cone: only the distant light.
    QCOMPARE(px(b1, lato, 30, 16)[0], px(a, lato, 30, 16)[0]);
    QCOMPARE(px(a, lato, 30, 16)[0], 0.5f / kPi);
}

// With no non-specular bounce the floor gets its direct light only, bit for
// bit the one-surface image; with bounces the slab's underside adds light.
void TestRenderer::diffusioniMassime()
{
    const cpp::World w =
        mondo({pavimento(), lastra()}, {distante(normalize(vec3f(1.f, 0.f, -1.f)), 2.f), ambiente(1.f)});
    const cpp::Camera c = dallAlto();
    cpp::Renderer nessuna = tracciatore(20), corta = tracciatore(1), piena = tracciatore(20);
    nessuna.setParam("maxScatteringEvents", 0);
    nessuna.commit();
    const int lato = 32;
    const std::vector<float> a = fotogrammi(nessuna, c, w, lato, 4);
    const std::vector<float> b = fotogrammi(corta, c, w, lato, 4);
    const std::vector<float> d = fotogrammi(piena, c, w, lato, 4);
    QVERIFY(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
    QVERIFY(std::memcmp(a.data(), d.data(), a.size() * sizeof(float)) != 0);
}

void TestRenderer::luciVisibili_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pathtracer") << QStringLiteral("pathtracer");
    QTest::newRow("scivis") << QStringLiteral("scivis");
}

// A sphere light in front of the camera over empty space is seen only with
// visibleLights; what it lights stays the same to the bit.
void TestRenderer::luciVisibili()
{
    QFETCH(QString, kind);
    const cpp::World w =
        mondo({modello(quad({1.f, -2.f, 0.f}, {2.f, -2.f, 0.f}, {2.f, 2.f, 0.f}, {1.f, 2.f, 0.f}),
                       diffuso(vec3f(0.5f)))},
              {sfera({-1.f, 0.f, 1.f}, 0.4f, 20.f)});
    const cpp::Camera c = dallAlto();
    const int lato = 32;
    std::vector<float> img[2];
    for (bool visibili : {true, false}) {
        cpp::Renderer r(kind.toStdString());
        r.setParam("maxPathLength", 1);
        r.setParam("visibleLights", visibili);
        r.commit();
        img[visibili ? 0 : 1] = fotogrammi(r, c, w, lato, 1);
    }
    // The light's middle, x = -1, y = 0.
    QVERIFY(px(img[0], lato, 8, 16)[0] > 1.f);
    QCOMPARE(px(img[1], lato, 8, 16)[0], 0.f);
    QCOMPARE(px(img[1], lato, 8, 16)[3], 0.f);
    for (int y = 0; y < lato; ++y)
        for (int x = 25; x < lato; ++x)
            QCOMPARE(px(img[1], lato, x, y)[0], px(img[0], lato, x, y)[0]);
    QVERIFY(px(img[0], lato, 28, 16)[0] > 0.f);
}

void TestRenderer::scivisLuceDirettaEOmbre_data()
{
    QTest::addColumn<bool>("ombre");
    QTest::addColumn<int>("campioniAo");
    QTest::newRow("shadows, no occlusion rays") << true << 0;
    QTest::newRow("shadows, occlusion rays") << true << 4;
    QTest::newRow("no shadows") << false << 0;
}

// "scivis": the diffuse colour under each light, kd E cos / pi, shadowed
// when shadows are on, plus the ambient kd Ea / pi where the sky is open;
// no light comes back from the slab.
void TestRenderer::scivisLuceDirettaEOmbre()
{
    QFETCH(bool, ombre);
    QFETCH(int, campioniAo);
    const vec3f d = normalize(vec3f(1.f, 0.f, -1.f));
    const cpp::World w = mondo({pavimento(0.5f), lastra()}, {distante(d, 2.f), ambiente(0.6f)});
    cpp::Renderer r("scivis");
    r.setParam("shadows", ombre);
    r.setParam("aoSamples", campioniAo);
    r.commit();
    const int lato = 64;
    const std::vector<float> img = fotogrammi(r, dallAlto(), w, lato, 2);
    const float diretta = 0.5f * 2.f * (-d.z) / kPi;
    const float ambientale = 0.5f * 0.6f / kPi;
    // Far left (x = -1.9): the floor in full light. Without occlusion rays
    // the ambient light is whole; with them the slab hides a little sky.
    const float* aperto = px(img, lato, 1, 32);
    if (campioniAo == 0)
        QVERIFY(std::fabs(aperto[0] - (diretta + ambientale)) < 1e-6f);
    else
        QVERIFY(aperto[0] > diretta && aperto[0] <= diretta + ambientale + 1e-6f);
    QCOMPARE(aperto[3], 1.f);
    // The slab's shadow on the floor at x = 1.1, y = 0.
    const float* ombra = px(img, lato, 49, 32);
    if (ombre)
        QVERIFY(ombra[0] <= ambientale + 1e-6f);
    else
        QVERIFY(ombra[0] > diretta);
}

QTEST_GUILESS_MAIN(TestRenderer)
#include "tst_renderer.moc"
