// What the 3D window shows on the screen under X, read from its pixels: near
// faces hide far ones, and the picture fills the dock at every size.
#include <QDockWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <OgreSceneNode.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include "Dialog/dialogusaassesez.h"
#include "core/tracce.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/mywindowogre.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testsegment.h"
#include "testrect.h"
#include "testslab.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// Which of the test's colours a lit pixel is: the one channel well above
// the others, or none (grey, the background, a mix).
char tinta(const QColor& c)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r > g + 40 && r > b + 40)
        return 'r';
    if (g > r + 40 && g > b + 40)
        return 'g';
    if (b > r + 40 && b > g + 40)
        return 'b';
    return '-';
}

QString testo(const QColor& c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The trace's lines, counted while the category is on.
QStringList* g_righe = nullptr;
QtMessageHandler g_prima = nullptr;

void raccogli(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_righe && context.category && QByteArray(context.category) == lcTraccia().categoryName())
        g_righe->append(message);
    else if (g_prima)
        g_prima(type, context, message);
}

} // namespace

class TestView3DScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theWindowHasDepthAndStencil();
    void aWindowWithoutThemSaysSoOnce();
    void aWallInFrontHidesABoxBehindIt_data();
    void aWallInFrontHidesABoxBehindIt();
    void aSlabDoesNotCoverTheWalls();
    void thePictureFillsTheDock();
    void theSectionsCameraShowsTheSection();
    void theOrbitTurnsAboutTheObservedPoint();
    void aStepShowsWithoutTouchingTheWindow();

private:
    CTipoMateriale* materiale(const QString& name, const QColor& colour);
    void guarda(QPointF eye, double eyeHeight, QPointF target, double targetHeight);
    QImage mostrato();
    // The pixel of the window where a point of the model shows.
    QPoint pixelDi(const Ogre::Vector3& point) const;

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QList<CTipoMateriale*> m_materiali;
};

void TestView3DScreen::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 400));
    m_view = m_w->ogre3D();
}

void TestView3DScreen::cleanupTestCase()
{
    delete m_w;
}

void TestView3DScreen::init()
{
    m_floor = addPointerTestFloor(m_w);
    mostraIn3DSolo(m_w, m_floor);
}

void TestView3DScreen::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
    for (CTipoMateriale* material : qAsConst(m_materiali)) {
        m_w->materiale.removeAll(material);
        delete material;
    }
    m_materiali.clear();
    m_w->aggiornaModello3D();
}

CTipoMateriale* TestView3DScreen::materiale(const QString& name, const QColor& colour)
{
    auto* material = new CTipoMateriale(m_w);
    material->nomeMateriale = name;
    material->coloreMatRGB = colour;
    m_w->materiale.append(material);
    m_materiali << material;
    return material;
}

void TestView3DScreen::guarda(QPointF eye, double eyeHeight, QPointF target, double targetHeight)
{
    cameraItem* cam = m_w->mycamera;
    cam->setLine(QLineF(cam->mapFromScene(eye), cam->mapFromScene(target)));
    cam->setAltezzaCamera(eyeHeight);
    cam->setAltezzaOsservato(targetHeight);
    cam->setTipoProiezione(0);
    cam->updateHandle();
    m_view->setCameraUpdate(cam);
}

QImage TestView3DScreen::mostrato()
{
    return mostratoIn3D(m_w);
}

QPoint TestView3DScreen::pixelDi(const Ogre::Vector3& point) const
{
    return pixelIn3D(m_w, point);
}

void TestView3DScreen::theWindowHasDepthAndStencil()
{
    auto* window = static_cast<myWindowOgre*>(m_w->mainOgre3D());
    QVERIFY2(window->format().depthBufferSize() >= 24, qPrintable(QString::number(window->format().depthBufferSize())));
    QVERIFY2(window->format().stencilBufferSize() >= 8, qPrintable(QString::number(window->format().stencilBufferSize())));
    QVERIFY(window->bufferOttenuti());
}

void TestView3DScreen::aWindowWithoutThemSaysSoOnce()
{
    QStringList righe;
    g_righe = &righe;
    g_prima = qInstallMessageHandler(raccogli);
    QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace=true"));
    const auto restore = qScopeGuard([] {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(g_prima);
        g_righe = nullptr;
    });
    for (int i = 0; i < 2; ++i) {
        myWindowOgre bare(nullptr);
        QSurfaceFormat f = bare.format();
        f.setDepthBufferSize(0);
        f.setStencilBufferSize(0);
        bare.setFormat(f);
        bare.create();
        if (bare.format().depthBufferSize() >= 24)
            QSKIP("the X server gives a depth buffer to every GL visual");
        QVERIFY(!bare.bufferOttenuti());
    }
    QCOMPARE(righe.filter(QStringLiteral("profondita")).size(), 1);
}

void TestView3DScreen::aWallInFrontHidesABoxBehindIt_data()
{
    QTest::addColumn<QPointF>("eye");
    QTest::addColumn<char>("seen");
    // The wall at y 0, the box north of it; looked at from the south the
    // wall is in front, from the north the box.
    QTest::newRow("wall in front") << QPointF(0, 600) << 'g';
    QTest::newRow("box in front") << QPointF(0, -1100) << 'r';
}

void TestView3DScreen::aWallInFrontHidesABoxBehindIt()
{
    QFETCH(QPointF, eye);
    QFETCH(char, seen);
    CTipoMateriale* green = materiale(QStringLiteral("verde schermo"), QColor(20, 200, 20));
    CTipoMateriale* red = materiale(QStringLiteral("rosso schermo"), QColor(220, 20, 20));
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-300, 0, 300, 0), 15);
    wall->setAltezP(290, 290);
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, green);
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(-80, -330, 160, 160));
    box->setTipo3D(prisma);
    box->setAltezza(200);
    box->setMateriale(red);
    m_w->aggiornaModello3D();
    guarda(eye, 120, QPointF(0, -250), 120);
    const QImage shown = mostrato();
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    const QColor c = shown.pixelColor(middle);
    QVERIFY2(tinta(c) == seen, qPrintable(QStringLiteral("%1 at the middle, %2 expected").arg(testo(c)).arg(seen)));
}

void TestView3DScreen::aSlabDoesNotCoverTheWalls()
{
    CTipoMateriale* green = materiale(QStringLiteral("verde schermo"), QColor(20, 200, 20));
    CTipoMateriale* blue = materiale(QStringLiteral("blu schermo"), QColor(20, 20, 220));
    // A room's floor under its four walls, seen from above the south side.
    const QPolygonF outline(QVector<QPointF>{{-300, -300}, {300, -300}, {300, 300}, {-300, 300}});
    CTipoSolSpezRec* slab = addTestSlab(m_floor, m_w, outline);
    for (int i = 0; i < 3; ++i)
        slab->setSolaioMat(i, blue);
    QList<CTipoMurRec*> walls;
    for (int i = 0; i < 4; ++i) {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(outline.at(i), outline.at((i + 1) % 4)), 15);
        wall->setAltezP(200, 200);
        for (int k = 0; k < 5; ++k)
            wall->setMuroMat(k, green);
        walls << wall;
    }
    m_w->aggiornaModello3D();
    guarda(QPointF(0, 1200), 700, QPointF(0, 0), 0);
    const QImage shown = mostrato();
    // Points of the south wall's outer face, and of the north wall's inner
    // face: the slab lies behind the first and before the foot of the
    // second, never over them.
    struct Punto
    {
        Ogre::Vector3 at;
        char seen;
    };
    const Punto points[] = {
        {{0, 100, 315}, 'g'}, {{-200, 150, 315}, 'g'}, {{150, 60, 315}, 'g'},
        {{0, 150, -285}, 'g'}, {{100, 180, -285}, 'g'},
        // The floor inside the room, short of the north wall.
        {{0, 0, -100}, 'b'},
    };
    for (const Punto& p : points) {
        const QPoint px = pixelDi(p.at);
        QVERIFY(shown.rect().contains(px));
        const QColor c = shown.pixelColor(px);
        QVERIFY2(tinta(c) == p.seen, qPrintable(QStringLiteral("%1 at %2,%3,%4 (pixel %5,%6), %7 expected")
                                                    .arg(testo(c))
                                                    .arg(double(p.at.x))
                                                    .arg(double(p.at.y))
                                                    .arg(double(p.at.z))
                                                    .arg(px.x())
                                                    .arg(px.y())
                                                    .arg(p.seen)));
    }
}

void TestView3DScreen::thePictureFillsTheDock()
{
    CTipoMateriale* red = materiale(QStringLiteral("rosso schermo"), QColor(220, 20, 20));
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(-40, -40, 80, 80));
    box->setTipo3D(prisma);
    box->setAltezza(80);
    box->setMateriale(red);
    m_w->aggiornaModello3D();
    guarda(QPointF(0, 1500), 40, QPointF(0, 0), 40);
    QDockWidget* dock = m_w->ui->dockWidget_Window3D;
    const QColor background = m_w->mycamera->coloreFondo();
    const auto riempie = [&](const char* step) {
        settlePaint();
        QWindow* window = m_w->mainOgre3D();
        QWidget* container = m_w->container3D();
        QTRY_COMPARE(window->size(), container->size());
        const qreal r = window->devicePixelRatio();
        Ogre::RenderWindow* target = m_view->getRenderWindow();
        const Ogre::Viewport* viewport = m_view->camera()->getViewport();
        QCOMPARE(int(target->getWidth()), qRound(container->width() * r));
        QCOMPARE(int(target->getHeight()), qRound(container->height() * r));
        QCOMPARE(viewport->getActualWidth(), qRound(container->width() * r));
        QCOMPARE(viewport->getActualHeight(), qRound(container->height() * r));
        const QImage shown = mostrato();
        QCOMPARE(shown.size(), container->size() * r);
        // The box at the observed point sits at the middle; the corners
        // show the background, nothing cut off or left black.
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY2(tinta(middle) == 'r', qPrintable(QStringLiteral("%1: %2 at the middle").arg(step, testo(middle))));
        for (const QPoint p : {QPoint(1, 1), QPoint(shown.width() - 2, 1), QPoint(1, shown.height() - 2),
                               QPoint(shown.width() - 2, shown.height() - 2)}) {
            const QColor c = shown.pixelColor(p);
            QVERIFY2(qAbs(c.red() - background.red()) <= 2 && qAbs(c.green() - background.green()) <= 2
                         && qAbs(c.blue() - background.blue()) <= 2,
                     qPrintable(QStringLiteral("%1: %2 at %3,%4").arg(step, testo(c)).arg(p.x()).arg(p.y())));
        }
    };
    riempie("at start");
    const QSize before = m_w->size();
    m_w->resize(before.width() - 150, before.height() - 120);
    riempie("the window made smaller");
    m_w->resize(before);
    riempie("the window back");
    dock->setFloating(true);
    const QRect screen = dock->screen()->availableGeometry();
    dock->setGeometry(QRect(screen.topLeft() + QPoint(20, 20), QSize(700, 560)));
    riempie("the dock floating");
    dock->resize(520, 640);
    riempie("the floating dock resized");
    dock->setFloating(false);
    riempie("the dock back in place");
}

// A segment picked, "S", a side chosen: the 3D view looks across the axis
// as the vector view does, at the wall beyond it.
void TestView3DScreen::theSectionsCameraShowsTheSection()
{
    CTipoMateriale* green = materiale(QStringLiteral("verde schermo"), QColor(20, 200, 20));
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-100, 300, 500, 300), 15);
    wall->setAltezP(280, 280);
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, green);
    // Between the eye and the axis: the section cuts it away.
    CTipoMateriale* red = materiale(QStringLiteral("rosso schermo"), QColor(220, 20, 20));
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(-200, -20, 800, 60));
    box->setTipo3D(prisma);
    box->setAltezza(400);
    box->setMateriale(red);
    m_w->aggiornaModello3D();
    guarda(QPointF(200, 1000), 160, QPointF(200, 0), 160);
    addSelectedTestSegment(m_w, m_floor, QLineF(0, 100, 400, 100));
    QCOMPARE(m_w->m_statoSelezione, kSegmento);
    ModalWatch watch(DialogUsaAsseSez::staticMetaObject, [](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_VersoBasso"))->click();
    });
    QTest::mouseClick(m_w->ui->toolButton_Section, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    const QImage shown = mostrato();
    // The wall's face above the ground, at the middle and to either side.
    for (const Ogre::Vector3& at : {Ogre::Vector3(200, 100, 292.5), Ogre::Vector3(20, 200, 292.5),
                                    Ogre::Vector3(380, 40, 292.5)}) {
        const QPoint px = pixelDi(at);
        QVERIFY2(shown.rect().contains(px), qPrintable(QStringLiteral("%1,%2").arg(px.x()).arg(px.y())));
        const QColor c = shown.pixelColor(px);
        QVERIFY2(tinta(c) == 'g', qPrintable(QStringLiteral("%1 at pixel %2,%3").arg(testo(c)).arg(px.x()).arg(px.y())));
    }
    // The field takes in the model: the wall, the widest, spans most of
    // the picture, as it does the vector view.
    const QPoint west = pixelDi(Ogre::Vector3(-100, 100, 292.5));
    const QPoint east = pixelDi(Ogre::Vector3(500, 100, 292.5));
    QVERIFY2(std::abs(east.x() - west.x()) > shown.width() * 0.6,
             qPrintable(QStringLiteral("the wall from %1 to %2 of %3").arg(west.x()).arg(east.x()).arg(shown.width())));
    QVERIFY(shown.rect().contains(west) && shown.rect().contains(east));
    // Beyond the wall's ends, the background.
    const QPoint beyond = pixelDi(Ogre::Vector3(-400, 100, 292.5));
    if (shown.rect().contains(beyond))
        QVERIFY(tinta(shown.pixelColor(beyond)) == '-');
}

// A drag in orbit navigation turns the camera about the point it looks at:
// the model there stays in the middle of the picture, as far away.
void TestView3DScreen::theOrbitTurnsAboutTheObservedPoint()
{
    CTipoMateriale* red = materiale(QStringLiteral("rosso schermo"), QColor(220, 20, 20));
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(760, 360, 80, 80));
    box->setTipo3D(prisma);
    box->setAltezza(80);
    box->setMateriale(red);
    // The camera set, then the model built, as a document opens.
    guarda(QPointF(800, 1400), 300, QPointF(800, 400), 40);
    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    m_w->aggiornaModello3D();
    QVERIFY(orbit.wait());
    QCOMPARE(m_view->modeNavigation(), OgreBites::CS_ORBIT);
    const Ogre::Vector3 target(800, 40, 400);
    const Ogre::Real distance = m_view->cameraNode()->getPosition().distance(target);
    QWindow* window = m_w->mainOgre3D();
    const QPoint middle(window->width() / 2, window->height() / 2);
    // The pointer somewhere else first: a drag turns by its own moves, a
    // quarter of a degree a pixel, from where it is pressed.
    QTest::mouseMove(window, QPoint(5, 5));
    for (const QPoint step : {QPoint(60, 0), QPoint(0, 30), QPoint(-90, -20)}) {
        const Ogre::Vector3 before = m_view->cameraNode()->getPosition() - target;
        QTest::mousePress(window, Qt::LeftButton, {}, middle);
        QTest::mouseMove(window, middle + step / 2);
        QTest::mouseMove(window, middle + step);
        QTest::mouseRelease(window, Qt::LeftButton, {}, middle + step);
        const Ogre::Vector3 after = m_view->cameraNode()->getPosition() - target;
        const double turned = double(before.angleBetween(after).valueDegrees());
        const double expected = std::hypot(step.x(), step.y()) * 0.25;
        QVERIFY2(turned < expected + 1, qPrintable(QStringLiteral("turned %1 degrees for %2").arg(turned).arg(expected)));
        const QImage shown = mostrato();
        const QPoint px = pixelDi(target);
        QVERIFY2(QLineF(px, middle).length() < 3,
                 qPrintable(QStringLiteral("the observed point at %1,%2").arg(px.x()).arg(px.y())));
        QVERIFY(tinta(shown.pixelColor(middle)) == 'r');
        const Ogre::Real now = m_view->cameraNode()->getPosition().distance(target);
        QVERIFY2(std::abs(now - distance) < 1, qPrintable(QStringLiteral("%1 from %2").arg(double(now)).arg(double(distance))));
    }
}

// A step taken in the plan or the menus, and its undo and redo, show in the
// 3D window by themselves: nobody moves the pointer over it to get a frame.
void TestView3DScreen::aStepShowsWithoutTouchingTheWindow()
{
    CTipoMateriale* green = materiale(QStringLiteral("verde schermo"), QColor(20, 200, 20));
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(200, 0, 600, 0), 15);
    wall->setAltezP(200, 200);
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, green);
    m_w->aggiornaModello3D();
    guarda(QPointF(0, 1200), 300, QPointF(0, 0), 100);
    const QPoint east = pixelDi(Ogre::Vector3(400, 100, 0));
    const QPoint west = pixelDi(Ogre::Vector3(-400, 100, 0));
    // What the screen shows now, no frame asked for.
    const auto seen = [&](QPoint px) { return tinta(schermoIn3D(m_w).pixelColor(px)); };
    const QImage start = mostrato();
    QVERIFY(start.rect().contains(east) && start.rect().contains(west));
    QCOMPARE(tinta(start.pixelColor(east)), 'g');
    QCOMPARE(tinta(start.pixelColor(west)), '-');

    invertiSelezioneCm({wall}, QPointF(0, 0), Ogre::Vector3(0, 0, 0), true, false);
    QTRY_VERIFY2_WITH_TIMEOUT(seen(west) == 'g' && seen(east) == '-', "the mirror is not shown", 5000);
    m_w->undoStack->undo();
    QTRY_VERIFY2_WITH_TIMEOUT(seen(east) == 'g' && seen(west) == '-', "its undo is not shown", 5000);
    m_w->undoStack->redo();
    QTRY_VERIFY2_WITH_TIMEOUT(seen(west) == 'g' && seen(east) == '-', "its redo is not shown", 5000);
}

QTEST_MAIN(TestView3DScreen)
#include "tst_gl_view3dscreen.moc"
