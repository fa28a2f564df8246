// The shipped example as a new user opens it: the 3D view looks at the
// room, orbiting keeps the room in the picture, and it is lit as a new
// drawing is: its walls show their faces in tones of their own.
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "platform/installpaths.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestView3DExample : public QObject
{
    Q_OBJECT

private slots:
    void theOrbitKeepsTheExampleInThePicture();
    void theExampleIsLitAsANewDrawing();

private:
    QPoint pixelDi(const Ogre::Vector3& point) const;

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
};

QPoint TestView3DExample::pixelDi(const Ogre::Vector3& point) const
{
    const Ogre::Camera* camera = m_view->camera();
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * point);
    const QWindow* window = m_w->mainOgre3D();
    return QPoint(qRound((ndc.x + 1) / 2 * window->width()), qRound((1 - ndc.y) / 2 * window->height()));
}

void TestView3DExample::theOrbitKeepsTheExampleInThePicture()
{
    RICHIEDE_GL();
    MainWindow w;
    m_w = &w;
    QVERIFY(avviaVista3D(&w));
    m_view = w.ogre3D();
    QVERIFY(w.loadFile(InstallPaths::examplesDir() + QStringLiteral("/Esempio_pianta.vltc")));
    QSignalSpy orbit(w.ui->radioButton_Orbital, &QAbstractButton::clicked);
    w.aggiornaModello3D();
    QVERIFY(orbit.wait());
    QCOMPARE(m_view->modeNavigation(), OgreBites::CS_ORBIT);
    const Ogre::AxisAlignedBox box = m_view->modelBoundingBox();
    QVERIFY(box.isFinite());
    // The camera the example opens with looks at the room, not at a corner.
    const QVector3D observed = w.mycamera->getObservedPoint();
    QVERIFY2(observed.x() > box.getMinimum().x && observed.x() < box.getMaximum().x
                 && observed.y() > box.getMinimum().z && observed.y() < box.getMaximum().z,
             qPrintable(QStringLiteral("looks at %1,%2, the model %3,%4 to %5,%6")
                            .arg(double(observed.x()))
                            .arg(double(observed.y()))
                            .arg(double(box.getMinimum().x))
                            .arg(double(box.getMinimum().z))
                            .arg(double(box.getMaximum().x))
                            .arg(double(box.getMaximum().z))));

    QWindow* window = w.mainOgre3D();
    const QPoint middle(window->width() / 2, window->height() / 2);
    const QRect central(window->width() / 4, window->height() / 4, window->width() / 2, window->height() / 2);
    QTest::mouseMove(window, QPoint(5, 5));
    for (const QPoint step : {QPoint(360, 0), QPoint(0, 40), QPoint(-500, -20)}) {
        QTest::mousePress(window, Qt::LeftButton, {}, middle);
        QTest::mouseMove(window, middle + step / 2);
        QTest::mouseMove(window, middle + step);
        QTest::mouseRelease(window, Qt::LeftButton, {}, middle + step);
        // The room's middle stays in the middle half of the picture, and
        // the picture there shows the model, not the background.
        const QPoint centre = pixelDi(box.getCenter());
        QVERIFY2(central.contains(centre),
                 qPrintable(QStringLiteral("the room's middle at %1,%2 of %3x%4")
                                .arg(centre.x()).arg(centre.y()).arg(window->width()).arg(window->height())));
        settlePaint();
        m_view->renderNow();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QColor background = shown.pixelColor(1, 1);
        int model = 0;
        for (int y = central.top(); y <= central.bottom(); y += 4)
            for (int x = central.left(); x <= central.right(); x += 4)
                if (shown.pixelColor(x, y) != background)
                    ++model;
        QVERIFY2(model > 20, qPrintable(QString::number(model)));
    }
}

namespace {

// The directional lights the overlay sheet holds, as the plan keeps them.
QList<CTipoLuceRec*> soli(MainWindow& w)
{
    QList<CTipoLuceRec*> lights;
    if (!w.overlayLayer)
        return lights;
    for (QGraphicsItem* child : w.overlayLayer->childItems()) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(child);
        if (light && !light->deleted() && light->lightType() == kDirectionLight)
            lights << light;
    }
    return lights;
}

// The tones that cover at least a fiftieth of the picture's model pixels.
int toni(const QImage& shown, const QRect& area)
{
    const QRgb background = shown.pixel(1, 1);
    QHash<QRgb, int> count;
    int model = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shown.pixel(x, y);
            if (p == background)
                continue;
            ++model;
            ++count[p];
        }
    int tones = 0;
    for (int n : qAsConst(count))
        tones += n * 50 >= model;
    return tones;
}

} // namespace

// Opened in a new window, the example has the sun a new drawing has, with
// the same light, and its walls show more than one flat tone.
void TestView3DExample::theExampleIsLitAsANewDrawing()
{
    RICHIEDE_GL();
    MainWindow w;
    QVERIFY(avviaVista3D(&w));
    const QList<CTipoLuceRec*> nuovo = soli(w);
    QCOMPARE(nuovo.size(), 1);
    const QColor colour = nuovo.first()->lightColor();
    const double intensity = nuovo.first()->intensity();
    QVERIFY(intensity > 0);

    QVERIFY(w.loadFile(InstallPaths::examplesDir() + QStringLiteral("/Esempio_pianta.vltc")));
    QSignalSpy orbit(w.ui->radioButton_Orbital, &QAbstractButton::clicked);
    w.aggiornaModello3D();
    QVERIFY(orbit.wait());
    const QList<CTipoLuceRec*> esempio = soli(w);
    QCOMPARE(esempio.size(), 1);
    QCOMPARE(esempio.first()->lightColor(), colour);
    QCOMPARE(esempio.first()->intensity(), intensity);
    QVERIFY(esempio.first()->getLightOgre3d());
    QVERIFY(esempio.first()->getLightOgre3d()->isVisible());

    const QImage shown = mostratoIn3D(&w).convertToFormat(QImage::Format_RGB32);
    const int tones = toni(shown, shown.rect());
    QVERIFY2(tones >= 2, qPrintable(QString::number(tones)));
}

QTEST_MAIN(TestView3DExample)
#include "tst_gl_view3desempio.moc"
