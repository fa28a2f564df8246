// The renderer's pick, and a model's new material reaching the frames of a
// world committed before it.

#include "scenaprova.h"

#include <QtTest>

namespace {

// A red square left of the middle and a green one right of it, seen from
// the front by an orthographic camera 4 wide and 2 high.
struct ScenaRossoVerde
{
    cpp::GeometricModel rosso;
    cpp::GeometricModel verde;
    cpp::Group gruppo;
    cpp::Instance istanza{nullptr};
    cpp::World mondo;
    cpp::Camera camera;
    cpp::Renderer renderer = tracciatore(1);
    cpp::FrameBuffer fb{40, 20, OSP_FB_RGBA32F, OSP_FB_COLOR | OSP_FB_ACCUM};

    ScenaRossoVerde()
        : rosso(modello(quad(vec3f(-1.8f, -0.8f, 0.f), vec3f(-0.2f, -0.8f, 0.f), vec3f(-0.2f, 0.8f, 0.f),
                             vec3f(-1.8f, 0.8f, 0.f)),
                        diffuso(vec3f(0.8f, 0.f, 0.f))))
        , verde(modello(quad(vec3f(0.2f, -0.8f, 0.f), vec3f(1.8f, -0.8f, 0.f), vec3f(1.8f, 0.8f, 0.f),
                             vec3f(0.2f, 0.8f, 0.f)),
                        diffuso(vec3f(0.f, 0.8f, 0.f))))
        , camera(ortografica(vec3f(0.f, 0.f, 5.f), vec3f(0.f, 0.f, -1.f), vec3f(0.f, 1.f, 0.f), 2.f, 2.f))
    {
        gruppo.setParam("geometry", cpp::CopiedData(std::vector<cpp::GeometricModel>{rosso, verde}));
        gruppo.commit();
        istanza = cpp::Instance(gruppo);
        istanza.commit();
        mondo.setParam("instance", cpp::CopiedData(istanza));
        mondo.setParam("light", cpp::CopiedData(ambiente(1.f)));
        mondo.commit();
    }

    // One frame from a cleared buffer; the colour of pixel (x, y).
    vec4f frame(int x, int y)
    {
        fb.resetAccumulation();
        fb.renderFrame(renderer, camera, mondo).wait();
        const auto* c = static_cast<const float*>(fb.map(OSP_FB_COLOR));
        const float* p = c + 4 * (y * 40 + x);
        const vec4f v(p[0], p[1], p[2], p[3]);
        fb.unmap(const_cast<float*>(c));
        return v;
    }
};

cpp::Material rossoPuro()
{
    cpp::Material m("obj");
    m.setParam("kd", vec3f(1.f, 0.f, 0.f));
    m.commit();
    return m;
}

} // namespace

class TestScelta : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(ospInit(), OSP_NO_ERROR); }
    void cleanupTestCase() { ospShutdown(); }

    void sceltaDelModello_data();
    void sceltaDelModello();
    void sceltaSenzaOggetti();
    void materialeNuovoNeiFrame();
    void ombraDelMaterialeNuovo();
    void modelloRilasciatoDopoIlGruppo();
};

void TestScelta::sceltaDelModello_data()
{
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("t");
    // 0 nothing, 1 the red square, 2 the green one.
    QTest::addColumn<int>("atteso");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::newRow("rosso") << 0.25f << 0.5f << 1 << -1.f << 0.f;
    QTest::newRow("verde") << 0.75f << 0.5f << 2 << 1.f << 0.f;
    // The first row lies away from up: t 0.2 is below the middle.
    QTest::newRow("verde in basso") << 0.9f << 0.2f << 2 << 1.6f << -0.6f;
    QTest::newRow("tra i due") << 0.5f << 0.5f << 0 << 0.f << 0.f;
    QTest::newRow("sopra") << 0.25f << 0.95f << 0 << 0.f << 0.f;
    QTest::newRow("fuori dallo schermo") << 1.5f << 0.5f << 0 << 0.f << 0.f;
}

void TestScelta::sceltaDelModello()
{
    QFETCH(float, s);
    QFETCH(float, t);
    QFETCH(int, atteso);
    QFETCH(float, x);
    QFETCH(float, y);
    ScenaRossoVerde scena;
    const long vivi = photorender::liveObjects();
    {
        const OSPPickResult r = scena.fb.pick(scena.renderer, scena.camera, scena.mondo, s, t);
        const cpp::Instance istanza(r.instance);
        const cpp::GeometricModel modello(r.model);
        QCOMPARE(r.hasHit != 0, atteso != 0);
        if (atteso == 0) {
            QVERIFY(!istanza);
            QVERIFY(!modello);
        } else {
            QCOMPARE(istanza.handle(), scena.istanza.handle());
            QCOMPARE(modello.handle(), (atteso == 1 ? scena.rosso : scena.verde).handle());
            QVERIFY(qAbs(r.worldPosition[0] - x) < 1e-4f);
            QVERIFY(qAbs(r.worldPosition[1] - y) < 1e-4f);
            QVERIFY(qAbs(r.worldPosition[2]) < 1e-4f);
            QVERIFY(r.primID < 2);
        }
    }
    // The references the pick gave are gone with the handles.
    QCOMPARE(photorender::liveObjects(), vivi);
}

void TestScelta::sceltaSenzaOggetti()
{
    ScenaRossoVerde scena;
    OSPPickResult r;
    ospPick(&r, scena.fb.handle(), scena.renderer.handle(), scena.camera.handle(), nullptr, 0.25f, 0.5f);
    QCOMPARE(r.hasHit, 0);
    QVERIFY(!r.instance && !r.model);
    ospPick(&r, nullptr, scena.renderer.handle(), scena.camera.handle(), scena.mondo.handle(), 0.25f, 0.5f);
    QCOMPARE(r.hasHit, 0);
    // A world never committed has nothing to hit.
    cpp::World vuoto;
    vuoto.setParam("instance", cpp::CopiedData(scena.istanza));
    ospPick(&r, scena.fb.handle(), scena.renderer.handle(), scena.camera.handle(), vuoto.handle(), 0.25f,
            0.5f);
    QCOMPARE(r.hasHit, 0);
    QVERIFY(!r.instance && !r.model);
}

void TestScelta::materialeNuovoNeiFrame()
{
    ScenaRossoVerde scena;
    const vec4f sinistraPrima = scena.frame(10, 10);
    const vec4f prima = scena.frame(30, 10);
    QVERIFY(prima.y > 0.1f);
    QCOMPARE(prima.x, 0.f);
    const OSPPickResult r = scena.fb.pick(scena.renderer, scena.camera, scena.mondo, 0.75f, 0.5f);
    const cpp::Instance istanza(r.instance);
    cpp::GeometricModel modello(r.model);
    QVERIFY(modello);
    // The model alone is committed, as a pick that recolours leaves it.
    modello.setParam("material", rossoPuro());
    modello.commit();
    const vec4f dopo = scena.frame(30, 10);
    QVERIFY(dopo.x > 0.1f);
    QCOMPARE(dopo.y, 0.f);
    QCOMPARE(dopo.w, 1.f);
    // The other square keeps its colour, to the bit.
    const vec4f sinistra = scena.frame(10, 10);
    QCOMPARE(sinistra.x, sinistraPrima.x);
    QCOMPARE(sinistra.y, sinistraPrima.y);
    QCOMPARE(sinistra.z, sinistraPrima.z);
    // The one-sample path of the tests sees it too.
    const std::vector<float> campione = rendi(scena.renderer, scena.camera, scena.mondo, 40, 20, 1);
    QVERIFY(campione[4 * (10 * 40 + 30)] > 0.1f);
    QCOMPARE(campione[4 * (10 * 40 + 30) + 1], 0.f);
}

void TestScelta::ombraDelMaterialeNuovo()
{
    // A floor seen from straight above, and beside the view a square that
    // shades its middle from a slanting light.
    cpp::GeometricModel pavimento = modello(
        quad(vec3f(-3.f, 0.f, -3.f), vec3f(3.f, 0.f, -3.f), vec3f(3.f, 0.f, 3.f), vec3f(-3.f, 0.f, 3.f)),
        diffuso(vec3f(0.8f)));
    cpp::GeometricModel schermo = modello(
        quad(vec3f(-2.f, 1.f, -2.f), vec3f(-0.6f, 1.f, -2.f), vec3f(-0.6f, 1.f, 2.f), vec3f(-2.f, 1.f, 2.f)),
        diffuso(vec3f(0.8f)));
    const cpp::World w = mondo({pavimento, schermo}, {distante(vec3f(1.f, -1.f, 0.f), 3.f)});
    const cpp::Camera c =
        ortografica(vec3f(0.f, 5.f, 0.f), vec3f(0.f, -1.f, 0.f), vec3f(0.f, 0.f, -1.f), 1.f, 1.f);
    const cpp::Renderer r = tracciatore(1);
    const auto centro = [&] { return rendi(r, c, w, 9, 9, 4)[4 * (4 * 9 + 4)]; };
    QCOMPARE(centro(), 0.f);
    // Now it lets all the light through: the middle is lit, with the world
    // as it was committed.
    cpp::Material trasparente("obj");
    trasparente.setParam("kd", vec3f(0.8f));
    trasparente.setParam("d", 0.f);
    trasparente.commit();
    schermo.setParam("material", trasparente);
    schermo.commit();
    QVERIFY(centro() > 0.1f);
}

void TestScelta::modelloRilasciatoDopoIlGruppo()
{
    ScenaRossoVerde scena;
    scena.verde = cpp::GeometricModel();
    scena.rosso = cpp::GeometricModel();
    // The group lets its models go, uncommitted: the world still shows them.
    scena.gruppo.removeParam("geometry");
    const long vivi = photorender::liveObjects();
    const OSPPickResult r = scena.fb.pick(scena.renderer, scena.camera, scena.mondo, 0.75f, 0.5f);
    const cpp::Instance istanza(r.instance);
    QCOMPARE(r.hasHit, 1);
    QVERIFY(r.model == nullptr);
    QCOMPARE(istanza.handle(), scena.istanza.handle());
    QVERIFY(scena.frame(30, 10).y > 0.1f);
    QCOMPARE(photorender::liveObjects(), vivi);
}

QTEST_MAIN(TestScelta)
#include "tst_scelta.moc"
