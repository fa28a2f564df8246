// The plan's lights in the 3D view under X: one OGRE light each, numbered in
// the scene's order, with the element's colour, place, direction and switch,
// and the viewport's background always opaque.
#include <QGraphicsScene>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>
#include <OgreShaderRenderState.h>
#include <OgreViewport.h>

#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "testfloor.h"
#include "vista3dprova.h"

namespace {

QList<CTipoLuceRec*> luci(MainWindow* w)
{
    QList<CTipoLuceRec*> found;
    for (QGraphicsItem* item : w->scene()->items())
        if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item))
            found << light;
    return found;
}

QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.distance(b) < Ogre::Real(1e-3);
}

} // namespace

class TestLights3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lightsAreNumberedInTheSceneOrder();
    void colourTimesIntensity_data();
    void colourTimesIntensity();
    void placeOverTheFloorLevel_data();
    void placeOverTheFloorLevel();
    void directionFromTheAngles_data();
    void directionFromTheAngles();
    void aLightThatIsOffStaysInvisible();
    void nullLightChangesNothing();
    void backgroundIsOpaque();
    void twoSidedKeepsOneLightingState();

private:
    CTipoLuceRec* luce(TipoLuce kind, QPointF at, double height);
    // Every OGRE light let go, as a cleared scene has them.
    void senzaLuci3D();

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestLights3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
}

void TestLights3D::init()
{
    m_floor = m_fixture.begin();
}

void TestLights3D::cleanup()
{
    for (CTipoLuceRec* light : luci(m_w))
        if (light->parentItem() == m_floor)
            light->setLightOgre3d(nullptr);
    m_fixture.end();
}

CTipoLuceRec* TestLights3D::luce(TipoLuce kind, QPointF at, double height)
{
    auto* light = new CTipoLuceRec(kind, m_floor);
    light->setMyDocument(m_w);
    light->setPos(at);
    light->setZParent(height);
    return light;
}

void TestLights3D::senzaLuci3D()
{
    for (CTipoLuceRec* light : luci(m_w)) {
        if (light->getLightOgre3d()) {
            m_view->removeLight(light);
            light->setLightOgre3d(nullptr);
        }
    }
    QVERIFY(m_view->sceneManager()->getMovableObjects("Light").empty());
}

void TestLights3D::lightsAreNumberedInTheSceneOrder()
{
    senzaLuci3D();
    // Only this test's lights are live.
    QList<CTipoLuceRec*> others = luci(m_w);
    for (CTipoLuceRec* light : others)
        light->setDeleted(true);
    CTipoLuceRec* a = luce(kPointLight, {0, 0}, 100);
    CTipoLuceRec* gone = luce(kPointLight, {10, 0}, 100);
    CTipoLuceRec* b = luce(kSpotLight, {20, 0}, 100);
    gone->setDeleted(true);
    m_view->createListLights();

    const auto lights = m_view->sceneManager()->getMovableObjects("Light");
    QCOMPARE(int(lights.size()), 2);
    QVERIFY(a->getLightOgre3d() && b->getLightOgre3d());
    QVERIFY(!gone->getLightOgre3d());
    // Numbered in the scene's order, topmost first.
    const QList<QGraphicsItem*> order = m_w->scene()->items();
    CTipoLuceRec* first = order.indexOf(a) < order.indexOf(b) ? a : b;
    CTipoLuceRec* second = first == a ? b : a;
    QCOMPARE(QString::fromStdString(first->getLightOgre3d()->getName()), QStringLiteral("Light_1"));
    QCOMPARE(QString::fromStdString(second->getLightOgre3d()->getName()), QStringLiteral("Light_2"));
    for (Ogre::Light* light : {a->getLightOgre3d(), b->getLightOgre3d()})
        QCOMPARE(light->getParentSceneNode()->getParentSceneNode(),
                 m_view->sceneManager()->getRootSceneNode());

    CTipoLuceRec* later = luce(kDirectionLight, {0, 0}, 0);
    m_view->addLight(later);
    QVERIFY(later->getLightOgre3d());
    QCOMPARE(QString::fromStdString(later->getLightOgre3d()->getName()), QStringLiteral("Light_3"));
    for (CTipoLuceRec* light : others)
        light->setDeleted(false);
}

void TestLights3D::colourTimesIntensity_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("intensity");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("white at 0.5") << QColor(Qt::white) << 0.5 << int(kPointLight)
                                  << QVector<double>{0.5, 0.5, 0.5};
    QTest::newRow("orange at 2, directional")
        << QColor(255, 102, 0) << 2.0 << int(kDirectionLight) << QVector<double>{2, 0.8, 0};
    QTest::newRow("blue spot at 1") << QColor(0, 0, 255) << 1.0 << int(kSpotLight)
                                    << QVector<double>{0, 0, 1};
}

void TestLights3D::colourTimesIntensity()
{
    QFETCH(QColor, colour);
    QFETCH(double, intensity);
    QFETCH(int, kind);
    QFETCH(QVector<double>, expected);
    CTipoLuceRec* light = luce(TipoLuce(kind), {0, 0}, 100);
    light->setLightColor(colour);
    light->setIntensity(intensity);
    light->setConstantAttenuation(0.5);
    light->setLinearAttenuation(0.01);
    light->setQuadraticAttenuation(0.001);
    m_view->addLight(light);
    Ogre::Light* light3D = light->getLightOgre3d();
    QVERIFY(light3D);
    const Ogre::ColourValue want{Ogre::Real(expected[0]), Ogre::Real(expected[1]), Ogre::Real(expected[2]),
                                 1};
    for (const Ogre::ColourValue& got : {light3D->getDiffuseColour(), light3D->getSpecularColour()}) {
        QVERIFY2(qAbs(got.r - want.r) < 1e-3f && qAbs(got.g - want.g) < 1e-3f && qAbs(got.b - want.b) < 1e-3f
                     && got.a == 1.0f,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.r).arg(got.g).arg(got.b).arg(got.a)));
    }
    if (kind != kDirectionLight) {
        QCOMPARE(light3D->getAttenuationRange(), Ogre::Real(10000));
        QCOMPARE(light3D->getAttenuationConstant(), Ogre::Real(0.5));
        QCOMPARE(light3D->getAttenuationLinear(), Ogre::Real(0.01));
        QCOMPARE(light3D->getAttenuationQuadric(), Ogre::Real(0.001));
    }
}

void TestLights3D::placeOverTheFloorLevel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("level");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("point") << int(kPointLight) << 300.0 << QVector<double>{100, 550, 200};
    QTest::newRow("spot") << int(kSpotLight) << 300.0 << QVector<double>{100, 550, 200};
    QTest::newRow("point on level 0") << int(kPointLight) << 0.0 << QVector<double>{100, 250, 200};
    // A directional light has no place: its node stays at the origin.
    QTest::newRow("directional") << int(kDirectionLight) << 300.0 << QVector<double>{0, 0, 0};
}

void TestLights3D::placeOverTheFloorLevel()
{
    QFETCH(int, kind);
    QFETCH(double, level);
    QFETCH(QVector<double>, expected);
    m_floor->setQuotaLuc(level);
    CTipoLuceRec* light = luce(TipoLuce(kind), {100, 200}, 250);
    m_view->addLight(light);
    QVERIFY(light->getLightOgre3d());
    const Ogre::Vector3 got = light->getLightOgre3d()->getParentSceneNode()->getPosition();
    const Ogre::Vector3 want{Ogre::Real(expected[0]), Ogre::Real(expected[1]), Ogre::Real(expected[2])};
    QVERIFY2(vicino(got, want), testo(got).constData());
}

void TestLights3D::directionFromTheAngles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("v");
    QTest::addColumn<QVector<double>>("expected");
    const double r = std::sqrt(0.5);
    QTest::newRow("h 0, v 45") << int(kDirectionLight) << 0.0 << 45.0 << QVector<double>{r, -r, 0};
    QTest::newRow("h 90, v 0") << int(kDirectionLight) << 90.0 << 0.0 << QVector<double>{0, 0, 1};
    QTest::newRow("h 180, v 90") << int(kDirectionLight) << 180.0 << 90.0 << QVector<double>{0, -1, 0};
    QTest::newRow("spot h 90, v 45") << int(kSpotLight) << 90.0 << 45.0 << QVector<double>{0, -r, r};
}

void TestLights3D::directionFromTheAngles()
{
    QFETCH(int, kind);
    QFETCH(double, h);
    QFETCH(double, v);
    QFETCH(QVector<double>, expected);
    CTipoLuceRec* light = luce(TipoLuce(kind), {100, 200}, 250);
    light->setAngoloOrizzontale(h);
    light->setAngoloVerticale(v);
    m_view->addLight(light);
    QVERIFY(light->getLightOgre3d());
    const Ogre::Vector3 got = light->getLightOgre3d()->getDerivedDirection();
    const Ogre::Vector3 want{Ogre::Real(expected[0]), Ogre::Real(expected[1]), Ogre::Real(expected[2])};
    QVERIFY2(vicino(got, want), testo(got).constData());
}

void TestLights3D::aLightThatIsOffStaysInvisible()
{
    CTipoLuceRec* light = luce(kPointLight, {0, 0}, 100);
    light->setAccesa(false);
    m_view->addLight(light);
    Ogre::Light* light3D = light->getLightOgre3d();
    QVERIFY(light3D);
    QVERIFY(!light3D->getVisible());
    light->setAccesa(true);
    m_view->updateAllLights();
    QCOMPARE(light->getLightOgre3d(), light3D);
    QVERIFY(light3D->getVisible());
}

void TestLights3D::nullLightChangesNothing()
{
    CTipoLuceRec* light = luce(kPointLight, {0, 0}, 100);
    const auto before = m_view->sceneManager()->getMovableObjects("Light").size();
    m_view->updateLight(nullptr, light);
    m_view->updateLight(light);
    QVERIFY(!light->getLightOgre3d());
    QCOMPARE(m_view->sceneManager()->getMovableObjects("Light").size(), before);
}

void TestLights3D::backgroundIsOpaque()
{
    m_view->setColorBackground3D(QColor(10, 20, 30, 0));
    const Ogre::ColourValue c = m_view->camera()->getViewport()->getBackgroundColour();
    QCOMPARE(c.a, Ogre::Real(1));
    QVERIFY(qAbs(c.r - 10.0f / 255) < 1e-4f && qAbs(c.g - 20.0f / 255) < 1e-4f
            && qAbs(c.b - 30.0f / 255) < 1e-4f);
}

void TestLights3D::twoSidedKeepsOneLightingState()
{
    m_view->enableTwoSided(true);
    m_view->enableTwoSided(false);
    m_view->enableTwoSided(true);
    Ogre::RTShader::RenderState* state = Ogre::RTShader::ShaderGenerator::getSingleton().getRenderState(
        Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    int perPixel = 0;
    for (Ogre::RTShader::SubRenderState* s : state->getSubRenderStates())
        perPixel += s->getType() == "SGX_PerPixelLighting";
    QCOMPARE(perPixel, 1);
    m_view->enableTwoSided(!m_w->gPOG.proiettaOmbre3D);
}

QTEST_MAIN(TestLights3D)
#include "tst_gl_lights3d.moc"
