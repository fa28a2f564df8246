// Orbiting in the real window under X, as a new user does: a room of four
// walls, then a full turn in eight drags. From a new drawing's
// camera, which looks at the origin, the orbit turns about the room's
// middle and the room stays in the picture; a camera that looks at a point
// of the model turns about that point; after a preset the room stays too.
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestOrbita : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void aFullTurnKeepsTheRoomInView_data();
    void aFullTurnKeepsTheRoomInView();

private:
    // The picture's pixels that show the model in its middle half.
    int nelMezzo(const QImage& shown) const;

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // The camera a new drawing has.
    QLineF m_linea;
    double m_altezza = 0;
    double m_altezzaOsservato = 0;
};

void TestOrbita::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
    m_view = m_w->ogre3D();
    cameraItem* cam = m_w->mycamera;
    m_linea = QLineF(cam->getP1Scene(), cam->getP2Scene());
    m_altezza = cam->altezzaCamera();
    m_altezzaOsservato = cam->altezzaOsservato();
    // A new drawing's camera looks at the origin.
    QCOMPARE(m_linea.p2(), QPointF(0, 0));
}

void TestOrbita::cleanupTestCase()
{
    delete m_w;
}

void TestOrbita::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    quietDrawingWindow(*m_w);
    mostraIn3DSolo(m_w, m_floor);
}

void TestOrbita::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
    cameraItem* cam = m_w->mycamera;
    cam->setLine(QLineF(cam->mapFromScene(m_linea.p1()), cam->mapFromScene(m_linea.p2())));
    cam->setAltezzaCamera(m_altezza);
    cam->setAltezzaOsservato(m_altezzaOsservato);
    cam->updateHandle();
    m_w->aggiornaModello3D();
}

int TestOrbita::nelMezzo(const QImage& shown) const
{
    const QRect central(shown.width() / 4, shown.height() / 4, shown.width() / 2, shown.height() / 2);
    const QColor background = shown.pixelColor(1, 1);
    int model = 0;
    for (int y = central.top(); y <= central.bottom(); y += 4)
        for (int x = central.left(); x <= central.right(); x += 4)
            model += shown.pixelColor(x, y) != background;
    return model;
}

void TestOrbita::aFullTurnKeepsTheRoomInView_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QString>("camera");
    // Plan points: the room runs right and up on the screen from its corner.
    QTest::newRow("new drawing's camera, room from the origin") << QPointF(0, 0) << QStringLiteral("new");
    QTest::newRow("new drawing's camera, room beside the origin") << QPointF(150, -100) << QStringLiteral("new");
    QTest::newRow("looking into the room") << QPointF(0, 0) << QStringLiteral("into");
    QTest::newRow("after a preset") << QPointF(0, 0) << QStringLiteral("preset");
}

void TestOrbita::aFullTurnKeepsTheRoomInView()
{
    QFETCH(QPointF, corner);
    QFETCH(QString, camera);
    const QPointF a = corner, b = corner + QPointF(600, 0), c = corner + QPointF(600, -400),
                  d = corner + QPointF(0, -400);
    for (const QLineF& axis : {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)})
        addTestWall(m_floor, m_w, axis, 15)->setSelectableMovable();
    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    m_w->aggiornaModello3D();
    QVERIFY(orbit.wait());
    QCOMPARE(m_view->modeNavigation(), OgreBites::CS_ORBIT);
    const Ogre::AxisAlignedBox box = m_view->modelBoundingBox();
    QVERIFY(box.isFinite() && !box.isNull());

    cameraItem* cam = m_w->mycamera;
    // The point the orbit must keep in the middle of the picture.
    Ogre::Vector3 pivot = box.getCenter();
    if (camera == QLatin1String("into")) {
        // From the new drawing's eye, at a point of the room that is not
        // its middle.
        const QPointF looked = corner + QPointF(220, -150);
        cam->setLine(QLineF(cam->mapFromScene(m_linea.p1()), cam->mapFromScene(looked)));
        cam->setAltezzaOsservato(120);
        cam->updateHandle();
        pivot = Ogre::Vector3(Ogre::Real(looked.x()), 120, Ogre::Real(looked.y()));
    } else if (camera == QLatin1String("preset")) {
        // The axonometric preset of the view combo.
        QVERIFY(m_w->cambiaVista3D(6));
    }
    m_view->setCameraUpdate(cam);

    QWindow* window = m_w->mainOgre3D();
    const QPoint middle(window->width() / 2, window->height() / 2);
    const QRect central(window->width() / 4, window->height() / 4, window->width() / 2, window->height() / 2);
    QTest::mouseMove(window, QPoint(5, 5));
    QStringList lost;
    for (int frame = 1; frame <= 8; ++frame) {
        // A quarter of a degree a pixel: an eighth of a turn.
        QTest::mousePress(window, Qt::LeftButton, {}, middle);
        QTest::mouseMove(window, middle + QPoint(90, 0));
        QTest::mouseMove(window, middle + QPoint(180, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, middle + QPoint(180, 0));
        const QPoint at = pixelIn3D(m_w, pivot);
        const QPoint room = pixelIn3D(m_w, box.getCenter());
        const int model = nelMezzo(mostratoIn3D(m_w).convertToFormat(QImage::Format_RGB32));
        if (!central.contains(at) || !central.contains(room) || model < 20)
            lost << QStringLiteral("frame %1: pivot at %2,%3, room's middle at %4,%5, %6 model pixels")
                        .arg(frame)
                        .arg(at.x())
                        .arg(at.y())
                        .arg(room.x())
                        .arg(room.y())
                        .arg(model);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    // The plan camera looks at what the turn turned about.
    const QVector3D o = cam->getObservedPoint();
    const Ogre::Real off = Ogre::Vector3(o.x(), o.z(), o.y()).distance(pivot);
    QVERIFY2(off < 1, qPrintable(QString::number(double(off))));
}

QTEST_MAIN(TestOrbita)
#include "tst_gl_orbita.moc"
