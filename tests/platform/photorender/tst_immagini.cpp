// Analytic scenes the photoreal renderer must reproduce.

#include "scenaprova.h"

#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(vec3f)

namespace {

const float kPi = 3.14159265358979f;

struct Pixel
{
    float r, g, b, a;
};

Pixel pixelDi(const std::vector<float>& img, int larghezza, int x, int y)
{
    const float* p = &img[(size_t(y) * larghezza + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The camera's frame as the pinhole model defines it: right = dir x up,
// the image's rows climbing towards up.
void assi(vec3f dir, vec3f su, vec3f& destra, vec3f& alto, vec3f& avanti)
{
    avanti = normalize(dir);
    destra = normalize(cross(avanti, su));
    alto = cross(destra, avanti);
}

// Whether the ray from q towards the light (against d) meets the box.
bool versoLuceNellaScatola(vec3f q, vec3f d, vec3f lo, vec3f hi)
{
    float t0 = 0.f, t1 = 1e30f;
    for (int i = 0; i < 3; ++i) {
        const float o = q[i], v = -d[i];
        if (std::fabs(v) < 1e-12f) {
            if (o < lo[i] || o > hi[i])
                return false;
            continue;
        }
        float a = (lo[i] - o) / v, b = (hi[i] - o) / v;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 <= t1;
}

} // namespace

class TestImmagini : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(ospInit(), OSP_NO_ERROR); }
    void cleanupTestCase() { ospShutdown(); }

    void fornace_data();
    void fornace();
    void pianoSottoLuceDistante_data();
    void pianoSottoLuceDistante();
    void ombraDellaScatola();
    void prospettivaComeForoStenopeico_data();
    void prospettivaComeForoStenopeico();
    void ortograficaAltezza();
    void quadTexturizzato_data();
    void quadTexturizzato();
    void vetroRifletteFresnel_data();
    void vetroRifletteFresnel();
    void luminosoVisto_data();
    void luminosoVisto();
    void ombraAttraversoLastra_data();
    void ombraAttraversoLastra();
    void stessaScenaStessaImmagine();
};

void TestImmagini::fornace_data()
{
    QTest::addColumn<float>("albedo");
    QTest::addColumn<float>("irradianza");
    QTest::newRow("a 0.2, E 1") << 0.2f << 1.f;
    QTest::newRow("a 0.5, E pi") << 0.5f << kPi;
    QTest::newRow("a 0.9, E 4") << 0.9f << 4.f;
}

// A convex diffuse body under a uniform sky: every point sees the whole sky
// and nothing of itself, so L = a E / pi.
void TestImmagini::fornace()
{
    QFETCH(float, albedo);
    QFETCH(float, irradianza);
    const auto w = mondo({modello(sfera(vec3f(0.f), 1.f, 24, 48), diffuso(vec3f(albedo)))}, {ambiente(irradianza)});
    const auto c = ortografica(vec3f(0.f, 0.f, -5.f), vec3f(0.f, 0.f, 1.f), vec3f(0.f, 1.f, 0.f), 2.4f, 1.f);
    const int n = 40;
    const auto img = rendi(tracciatore(), c, w, n, n, 8);
    QVERIFY(!img.empty());
    const float atteso = albedo * irradianza / kPi;
    int contati = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float sx = (x + 0.5f) / n * 2.4f - 1.2f, sy = (y + 0.5f) / n * 2.4f - 1.2f;
            if (sx * sx + sy * sy > 0.8f * 0.8f)
                continue;
            const Pixel p = pixelDi(img, n, x, y);
            QVERIFY2(std::fabs(p.r - atteso) <= 0.01f * atteso,
                     qPrintable(QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(p.r).arg(atteso)));
            QCOMPARE(p.a, 1.f);
            ++contati;
        }
    QVERIFY(contati > 500);
}

void TestImmagini::pianoSottoLuceDistante_data()
{
    QTest::addColumn<float>("albedo");
    QTest::addColumn<float>("theta");
    QTest::newRow("a 0.5, overhead") << 0.5f << 0.f;
    QTest::newRow("a 0.8, 30 degrees") << 0.8f << 30.f;
    QTest::newRow("a 0.3, 75 degrees") << 0.3f << 75.f;
}

void TestImmagini::pianoSottoLuceDistante()
{
    QFETCH(float, albedo);
    QFETCH(float, theta);
    const float e = 2.5f;
    const float th = theta * kPi / 180.f;
    // The plane z = 0 faces the camera at z = -5; the light travels towards +z.
    const auto piano = quad(vec3f(-5.f, -5.f, 0.f), vec3f(5.f, -5.f, 0.f), vec3f(5.f, 5.f, 0.f), vec3f(-5.f, 5.f, 0.f));
    const auto w = mondo({modello(piano, diffuso(vec3f(albedo)))}, {distante(vec3f(std::sin(th), 0.f, std::cos(th)), e)});
    const auto c = ortografica(vec3f(0.f, 0.f, -5.f), vec3f(0.f, 0.f, 1.f), vec3f(0.f, 1.f, 0.f), 2.f, 1.f);
    const auto img = rendi(tracciatore(), c, w, 16, 16, 1);
    QVERIFY(!img.empty());
    const float atteso = albedo * e * std::cos(th) / kPi;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Pixel p = pixelDi(img, 16, x, y);
            QVERIFY2(std::fabs(p.g - atteso) <= 1e-4f * std::max(1.f, atteso),
                     qPrintable(QStringLiteral("%1 against %2").arg(p.g).arg(atteso)));
        }
}

// Seen from above, the plane is dark exactly where the box stands or where
// the way to the light crosses the box; pixels across the outline may be
// either.
void TestImmagini::ombraDellaScatola()
{
    const vec3f lo(-0.5f, 0.f, -0.5f), hi(0.5f, 1.f, 0.5f);
    const vec3f d = normalize(vec3f(1.f, -2.f, 0.5f));
    const float e = 3.f, a = 0.6f;
    const auto piano = quad(vec3f(-6.f, 0.f, -6.f), vec3f(6.f, 0.f, -6.f), vec3f(6.f, 0.f, 6.f), vec3f(-6.f, 0.f, 6.f));
    const auto w = mondo({modello(piano, diffuso(vec3f(a))), modello(scatola(lo, hi), diffuso(vec3f(0.f)))},
                         {distante(d, e)});
    const vec3f pos(0.3f, 10.f, 0.2f), dir(0.f, -1.f, 0.f), su(0.f, 0.f, 1.f);
    const float altezza = 5.f;
    const int n = 80;
    const auto c = ortografica(pos, dir, su, altezza, 1.f);
    const auto img = rendi(tracciatore(), c, w, n, n, 1);
    QVERIFY(!img.empty());
    vec3f destra, alto, avanti;
    assi(dir, su, destra, alto, avanti);
    const float lit = a * e * dot(-d, vec3f(0.f, 1.f, 0.f)) / kPi;
    auto scuro = [&](float s, float t) {
        const vec3f q = pos + destra * ((s - 0.5f) * altezza) + alto * ((t - 0.5f) * altezza);
        const vec3f qp(q.x, 0.f, q.z);
        const bool sottoScatola = qp.x >= lo.x && qp.x <= hi.x && qp.z >= lo.z && qp.z <= hi.z;
        return sottoScatola || versoLuceNellaScatola(qp, d, lo, hi);
    };
    int ombra = 0, luce = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int dentro = 0;
            for (int j = 0; j <= 4; ++j)
                for (int i = 0; i <= 4; ++i)
                    dentro += scuro((x + i / 4.f) / n, (y + j / 4.f) / n) ? 1 : 0;
            const Pixel p = pixelDi(img, n, x, y);
            if (dentro == 25) {
                QVERIFY2(p.r == 0.f, qPrintable(QStringLiteral("(%1, %2) should be in shadow").arg(x).arg(y)));
                ++ombra;
            } else if (dentro == 0) {
                QVERIFY2(std::fabs(p.r - lit) <= 1e-4f, qPrintable(QStringLiteral("(%1, %2) should be lit").arg(x).arg(y)));
                ++luce;
            }
        }
    QVERIFY(ombra > 300);
    QVERIFY(luce > 3000);
}

void TestImmagini::prospettivaComeForoStenopeico_data()
{
    QTest::addColumn<vec3f>("punto");
    QTest::newRow("ahead") << vec3f(0.4f, -0.1f, 3.f);
    QTest::newRow("upper right") << vec3f(-1.5f, 1.2f, 4.f);
    QTest::newRow("lower left") << vec3f(2.f, -1.4f, 5.f);
    QTest::newRow("near the edge") << vec3f(-2.9f, -0.2f, 2.5f);
}

// A small emitting square around a point lights the pixel the pinhole
// formula gives for the point, fovy 60 and aspect 4/3.
void TestImmagini::prospettivaComeForoStenopeico()
{
    QFETCH(vec3f, punto);
    const vec3f pos(0.3f, -0.2f, -4.f), dir(0.1f, 0.05f, 1.f), su(0.f, 1.f, 0.f);
    const int w = 160, h = 120;
    const float aspetto = 4.f / 3.f;
    cpp::Camera c("perspective");
    c.setParam("position", pos);
    c.setParam("direction", dir);
    c.setParam("up", su);
    c.setParam("fovy", 60.f);
    c.setParam("aspect", aspetto);
    c.commit();
    vec3f destra, alto, avanti;
    assi(dir, su, destra, alto, avanti);
    const vec3f v = punto - pos;
    const float zc = dot(v, avanti);
    const float altezzaPiano = 2.f * std::tan(30.f * kPi / 180.f);
    const float s = 0.5f + dot(v, destra) / (zc * altezzaPiano * aspetto);
    const float t = 0.5f + dot(v, alto) / (zc * altezzaPiano);
    const int px = int(std::floor(s * w)), py = int(std::floor(t * h));
    QVERIFY(px >= 2 && px < w - 2 && py >= 2 && py < h - 2);
    // Three pixels wide at the point's depth, facing the camera.
    const float mezzo = 1.5f * zc * altezzaPiano / h;
    const vec3f a = destra * mezzo, b = alto * mezzo;
    const auto wld = mondo({modello(quad(punto - a - b, punto + a - b, punto + a + b, punto - a + b),
                                    luminoso(vec3f(1.f), 1.f))},
                           {});
    const auto img = rendi(tracciatore(), c, wld, w, h, 1);
    QVERIFY(!img.empty());
    QCOMPARE(pixelDi(img, w, px, py).r, 1.f);
    double sx = 0, sy = 0, somma = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float r = pixelDi(img, w, x, y).r;
            if (r > 0.f && (std::abs(x - px) > 2 || std::abs(y - py) > 2))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) lit, far from (%3, %4)").arg(x).arg(y).arg(px).arg(py)));
            sx += r * (x + 0.5);
            sy += r * (y + 0.5);
            somma += r;
        }
    QVERIFY(std::fabs(sx / somma - s * w) < 0.5);
    QVERIFY(std::fabs(sy / somma - t * h) < 0.5);
}

// Height 2 over 60 rows, aspect 1.5: a band one unit high covers rows 15 to
// 44, one 1.5 wide the columns from 22.5 to 67.5.
void TestImmagini::ortograficaAltezza()
{
    const auto c = ortografica(vec3f(0.f, 0.f, -5.f), vec3f(0.f, 0.f, 1.f), vec3f(0.f, 1.f, 0.f), 2.f, 1.5f);
    const auto banda = quad(vec3f(-0.75f, -0.5f, 0.f), vec3f(0.75f, -0.5f, 0.f), vec3f(0.75f, 0.5f, 0.f),
                            vec3f(-0.75f, 0.5f, 0.f));
    const auto w = mondo({modello(banda, luminoso(vec3f(1.f), 1.f))}, {});
    const auto img = rendi(tracciatore(), c, w, 90, 60, 1);
    QVERIFY(!img.empty());
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x) {
            const float r = pixelDi(img, 90, x, y).r;
            const bool riga = y >= 15 && y <= 44;
            if (riga && x >= 23 && x <= 66)
                QVERIFY2(r == 1.f, qPrintable(QStringLiteral("(%1, %2) should be lit").arg(x).arg(y)));
            else if (!riga || x <= 21 || x >= 68)
                QVERIFY2(r == 0.f, qPrintable(QStringLiteral("(%1, %2) should be dark").arg(x).arg(y)));
        }
}

void TestImmagini::quadTexturizzato_data()
{
    QTest::addColumn<QString>("materiale");
    QTest::newRow("obj map_kd under a sky of irradiance pi") << QStringLiteral("obj");
    QTest::newRow("luminous map_emissive") << QStringLiteral("luminous");
}

// Four by two texels across the whole image: each pixel shows its texel,
// the texture's first row on the image's first rows, not mirrored.
void TestImmagini::quadTexturizzato()
{
    QFETCH(QString, materiale);
    std::vector<vec4uc> texel;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            texel.emplace_back(uint8_t(40 + 50 * x), uint8_t(30 + 150 * y), uint8_t(200 - 40 * x - 60 * y), uint8_t(255));
    OSPData condivisi = ospNewSharedData(texel.data(), OSP_VEC4UC, 4, 0, 2, 0, 1, 0);
    OSPData propri = ospNewData(OSP_VEC4UC, 4, 2, 1);
    ospCopyData(condivisi, propri);
    ospRelease(condivisi);
    texel.assign(texel.size(), vec4uc(0));
    cpp::Texture tex("texture2d");
    tex.setParam("data", cpp::CopiedData(propri));
    tex.setParam("format", uint32_t(OSP_TEXTURE_RGBA8));
    tex.setParam("filter", uint32_t(OSP_TEXTURE_FILTER_NEAREST));
    tex.commit();
    cpp::Material m(materiale.toStdString());
    std::vector<cpp::Light> luci;
    if (materiale == QLatin1String("obj")) {
        m.setParam("kd", vec3f(1.f));
        m.setParam("map_kd", tex);
        luci.push_back(ambiente(kPi));
    } else {
        m.setParam("transparency", 0.f);
        m.setParam("map_emissive", tex);
    }
    m.commit();
    // Seen along +z with up +y, the image's right is -x: (0, 0) sits at the
    // first row's left corner.
    const auto q = quad(vec3f(1.f, -0.5f, 0.f), vec3f(-1.f, -0.5f, 0.f), vec3f(-1.f, 0.5f, 0.f), vec3f(1.f, 0.5f, 0.f));
    const auto w = mondo({modello(q, m)}, luci);
    const auto c = ortografica(vec3f(0.f, 0.f, -5.f), vec3f(0.f, 0.f, 1.f), vec3f(0.f, 1.f, 0.f), 1.f, 2.f);
    const auto img = rendi(tracciatore(), c, w, 40, 20, 1);
    QVERIFY(!img.empty());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const int tx = x / 10, ty = y / 10;
            const Pixel p = pixelDi(img, 40, x, y);
            const float r = (40 + 50 * tx) / 255.f, g = (30 + 150 * ty) / 255.f, b = (200 - 40 * tx - 60 * ty) / 255.f;
            QVERIFY2(std::fabs(p.r - r) < 1e-5f && std::fabs(p.g - g) < 1e-5f && std::fabs(p.b - b) < 1e-5f,
                     qPrintable(QStringLiteral("(%1, %2) shows %3 %4 %5, texel (%6, %7)")
                                    .arg(x).arg(y).arg(p.r).arg(p.g).arg(p.b).arg(tx).arg(ty)));
        }
}

void TestImmagini::vetroRifletteFresnel_data()
{
    QTest::addColumn<float>("eta");
    QTest::newRow("eta 1.5: 4 %") << 1.5f;
    QTest::newRow("eta 1.33") << 1.33f;
    QTest::newRow("eta 2.4") << 2.4f;
}

// Straight on, glass reflects ((eta - 1) / (eta + 1))^2 of an emitter behind
// the camera; what it lets through leaves into the dark.
void TestImmagini::vetroRifletteFresnel()
{
    QFETCH(float, eta);
    cpp::Material vetro("glass");
    vetro.setParam("eta", eta);
    vetro.commit();
    const auto lastra = quad(vec3f(-3.f, -3.f, 1.f), vec3f(3.f, -3.f, 1.f), vec3f(3.f, 3.f, 1.f), vec3f(-3.f, 3.f, 1.f));
    const auto dietro = quad(vec3f(-3.f, -3.f, -1.f), vec3f(3.f, -3.f, -1.f), vec3f(3.f, 3.f, -1.f),
                             vec3f(-3.f, 3.f, -1.f));
    const auto w = mondo({modello(lastra, vetro), modello(dietro, luminoso(vec3f(1.f), 1.f))}, {});
    const auto c = ortografica(vec3f(0.f, 0.f, 0.f), vec3f(0.f, 0.f, 1.f), vec3f(0.f, 1.f, 0.f), 2.f, 1.f);
    const auto img = rendi(tracciatore(), c, w, 128, 128, 32);
    QVERIFY(!img.empty());
    double somma = 0;
    for (size_t i = 0; i < img.size(); i += 4)
        somma += img[i];
    const double media = somma / (128.0 * 128.0);
    const double atteso = std::pow((eta - 1.0) / (eta + 1.0), 2.0);
    QVERIFY2(std::fabs(media - atteso) <= 0.03 * atteso, qPrintable(QStringLiteral("%1 against %2").arg(media).arg(atteso)));
}

void TestImmagini::luminosoVisto_data()
{
    QTest::addColumn<vec3f>("colore");
    QTest::addColumn<float>("intensita");
    QTest::newRow("white, 1") << vec3f(1.f) << 1.f;
    QTest::newRow("blue-ish, 3") << vec3f(0.2f, 0.5f, 1.f) << 3.f;
    QTest::newRow("red, 0.25") << vec3f(1.f, 0.f, 0.f) << 0.25f;
}

void TestImmagini::luminosoVisto()
{
    QFETCH(vec3f, colore);
    QFETCH(float, intensita);
    const auto q = quad(vec3f(-3.f, -3.f, 1.f), vec3f(3.f, -3.f, 1.f), vec3f(3.f, 3.f, 1.f), vec3f(-3.f, 3.f, 1.f));
    const auto w = mondo({modello(q, luminoso(colore, intensita))}, {ambiente(1.f)});
    cpp::Camera c("perspective");
    c.setParam("position", vec3f(0.f));
    c.setParam("direction", vec3f(0.f, 0.f, 1.f));
    c.setParam("up", vec3f(0.f, 1.f, 0.f));
    c.setParam("fovy", 40.f);
    c.commit();
    const auto img = rendi(tracciatore(), c, w, 8, 8, 1);
    QVERIFY(!img.empty());
    for (int i = 0; i < 64; ++i) {
        const Pixel p = pixelDi(img, 8, i % 8, i / 8);
        QCOMPARE(p.r, colore.x * intensita);
        QCOMPARE(p.g, colore.y * intensita);
        QCOMPARE(p.b, colore.z * intensita);
        QCOMPARE(p.a, 1.f);
    }
}

void TestImmagini::ombraAttraversoLastra_data()
{
    QTest::addColumn<QString>("materiale");
    QTest::addColumn<float>("trasmissione");
    // A thin slab at normal incidence: (1 - R)^2 / (1 - R^2), R = 0.04.
    QTest::newRow("thinGlass eta 1.5") << QStringLiteral("thinGlass") << 0.96f / 1.04f;
    QTest::newRow("obj with tf 0.5") << QStringLiteral("obj") << 0.5f;
    QTest::newRow("luminous, transparency 0.3") << QStringLiteral("luminous") << 0.3f;
    QTest::newRow("glass: opaque to shadow rays") << QStringLiteral("glass") << 0.f;
}

// Light from straight above crosses a pane held over the floor; the floor
// seen beside the pane, in its shadow, keeps what the pane lets through.
void TestImmagini::ombraAttraversoLastra()
{
    QFETCH(QString, materiale);
    QFETCH(float, trasmissione);
    cpp::Material m(materiale.toStdString());
    if (materiale == QLatin1String("thinGlass")) {
        m.setParam("eta", 1.5f);
        m.setParam("thickness", 0.01f);
    } else if (materiale == QLatin1String("obj")) {
        m.setParam("kd", vec3f(0.f));
        m.setParam("tf", vec3f(0.5f));
    } else if (materiale == QLatin1String("luminous")) {
        m.setParam("intensity", 0.f);
        m.setParam("transparency", 0.3f);
    }
    m.commit();
    const float a = 0.7f, e = 2.f;
    const auto piano = quad(vec3f(-6.f, 0.f, -6.f), vec3f(6.f, 0.f, -6.f), vec3f(6.f, 0.f, 6.f), vec3f(-6.f, 0.f, 6.f));
    const auto lastra = quad(vec3f(0.f, 1.f, -1.f), vec3f(2.f, 1.f, -1.f), vec3f(2.f, 1.f, 1.f), vec3f(0.f, 1.f, 1.f));
    const auto w = mondo({modello(piano, diffuso(vec3f(a))), modello(lastra, m)}, {distante(vec3f(0.f, -1.f, 0.f), e)});
    const vec3f pos(6.f, 6.f, 0.f), dir(-1.f, -1.f, 0.f), su(0.f, 1.f, 0.f);
    const float altezza = 6.f;
    const int n = 48;
    const auto c = ortografica(pos, dir, su, altezza, 1.f);
    // One surface only: what the floor throws back at the pane stays out.
    const auto img = rendi(tracciatore(1), c, w, n, n, 1);
    QVERIFY(!img.empty());
    vec3f destra, alto, avanti;
    assi(dir, su, destra, alto, avanti);
    auto sulPiano = [&](float s, float t) {
        const vec3f o = pos + destra * ((s - 0.5f) * altezza) + alto * ((t - 0.5f) * altezza);
        return o + avanti * (-o.y / avanti.y);
    };
    const float atteso = a * e / kPi * trasmissione;
    int contati = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool dentro = true;
            for (int k = 0; k < 4; ++k) {
                const vec3f q = sulPiano(float(x + (k & 1)) / n, float(y + (k >> 1)) / n);
                dentro = dentro && q.x > 1.05f && q.x < 1.95f && std::fabs(q.z) < 0.95f;
            }
            if (!dentro)
                continue;
            const Pixel p = pixelDi(img, n, x, y);
            QVERIFY2(std::fabs(p.r - atteso) <= 1e-4f,
                     qPrintable(QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(p.r).arg(atteso)));
            ++contati;
        }
    QVERIFY(contati > 30);
}

// Every material and light at once, twice: the same bits. Another frame
// draws other random numbers.
void TestImmagini::stessaScenaStessaImmagine()
{
    cpp::Material metallo("metal");
    metallo.setParam("roughness", 0.3f);
    metallo.commit();
    cpp::Material sottile("thinGlass");
    sottile.setParam("thickness", 0.1f);
    sottile.commit();
    cpp::Material vetro("glass");
    vetro.commit();
    cpp::Light spot("spot");
    spot.setParam("position", vec3f(0.f, 3.f, 0.f));
    spot.setParam("direction", vec3f(0.f, -1.f, 0.f));
    spot.setParam("openingAngle", 60.f);
    spot.setParam("radius", 0.1f);
    spot.commit();
    cpp::Light palla("sphere");
    palla.setParam("position", vec3f(2.f, 2.f, -1.f));
    palla.setParam("radius", 0.2f);
    palla.setParam("intensity", 5.f);
    palla.commit();
    const auto piano = quad(vec3f(-6.f, 0.f, -6.f), vec3f(6.f, 0.f, -6.f), vec3f(6.f, 0.f, 6.f), vec3f(-6.f, 0.f, 6.f));
    const auto w = mondo({modello(piano, diffuso(vec3f(0.7f))), modello(sfera(vec3f(-1.f, 0.6f, 0.f), 0.6f, 8, 16), metallo),
                          modello(sfera(vec3f(1.f, 0.6f, 0.f), 0.6f, 8, 16), vetro),
                          modello(scatola(vec3f(-0.3f, 0.f, 1.f), vec3f(0.3f, 1.f, 1.2f)), sottile)},
                         {spot, palla, distante(normalize(vec3f(0.3f, -1.f, 0.2f)), 1.f), ambiente(0.5f)});
    cpp::Camera c("perspective");
    c.setParam("position", vec3f(0.f, 2.f, -5.f));
    c.setParam("direction", vec3f(0.f, -0.3f, 1.f));
    c.setParam("up", vec3f(0.f, 1.f, 0.f));
    c.setParam("aspect", 1.5f);
    c.commit();
    const auto r = tracciatore();
    const auto prima = rendi(r, c, w, 48, 32, 1, 7);
    const auto dopo = rendi(r, c, w, 48, 32, 1, 7);
    const auto altra = rendi(r, c, w, 48, 32, 1, 8);
    QVERIFY(!prima.empty());
    QCOMPARE(dopo.size(), prima.size());
    QVERIFY(std::memcmp(prima.data(), dopo.data(), prima.size() * sizeof(float)) == 0);
    QVERIFY(std::memcmp(prima.data(), altra.data(), prima.size() * sizeof(float)) != 0);
}

QTEST_GUILESS_MAIN(TestImmagini)
#include "tst_immagini.moc"
