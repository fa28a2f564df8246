// The 3D view's start and the frame time of an empty scene, in a fresh
// process each, under a private Xvfb (-displayfd, so parallel runs never
// share a display):
// - the window: the 3D dock shown in the real main window, from the show to
//   the view started (OGRE's root, render window, scene, camera, first
//   light), then frames rendered on demand into the dock's window;
// - the floor: a bare OGRE window (the same context, plug-ins and
//   resources, a camera and a viewport, nothing of the program) in a plain
//   QWindow of the same size.
// Frames are timed at three window sizes; the exponent is the growth of the
// frame time with the window's pixels.
#include <QDir>
#include <QDockWidget>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextStream>
#include <QWindow>
#include <QtTest>

#include <cmath>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>
#include <OgreViewport.h>

#include "app/mainwindow.h"
#include "geometry3d/ogre3dwin.h"
#include "support/benchsupport.h"
#include "platform/ogreqt/contestoogreqt.h"

namespace {

const int kFrames = 60;
const int kRuns = 5;
// The dock's camera controls keep the 3D window at least about 440 wide.
const QList<QSize> kSizes = {QSize(480, 360), QSize(800, 600), QSize(1280, 960)};

// The floor: OGRE alone in a plain window.
class NudoOgre : public ContestoOgreQt
{
public:
    NudoOgre()
        : ContestoOgreQt("bench")
    {
    }
    void locateResources() override
    {
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        for (const char* folder : {"/RTShaderLib/GLSL", "/RTShaderLib/materials", "/ShadowVolume"})
            groups.addResourceLocation(std::string(OGRE_MEDIA) + folder, "FileSystem", Ogre::RGN_INTERNAL);
    }
    void avvia()
    {
        createRoot();
        mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
        ApplicationContextBase::setup();
        Ogre::SceneManager* scene = mRoot->createSceneManager();
        Ogre::RTShader::ShaderGenerator::getSingleton().addSceneManager(scene);
        Ogre::Camera* cam = scene->createCamera("cam");
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(cam);
        cam->setAutoAspectRatio(true);
        getRenderWindow()->addViewport(cam)->setBackgroundColour(Ogre::ColourValue(0.66f, 0.66f, 0.66f));
    }
};

// Milliseconds per frame, the median of kFrames frames drawn back to back.
double tempoFrame(ContestoOgreQt& context)
{
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        QElapsedTimer clock;
        clock.start();
        context.renderNow();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// The 3D window goes to the size through its floating dock, as a user
// drags the dock's edge and the splitter between the 3D and the vector view.
void ridimensiona(QWidget* top, QWindow* window, const QSize& size)
{
    for (int pass = 0; pass < 5 && window->size() != size; ++pass) {
        if (!top) {
            window->resize(size);
        } else {
            top->resize(top->size() + size - window->size());
            settle();
            if (auto* splitter = top->findChild<QSplitter*>(QStringLiteral("splitter_3D"))) {
                QList<int> parts = splitter->sizes();
                const int d = size.height() - window->height();
                if (parts.size() == 2 && parts[1] >= d) {
                    parts[0] += d;
                    parts[1] -= d;
                    splitter->setSizes(parts);
                }
            }
        }
        (void)QTest::qWaitForWindowExposed(window);
        settle();
    }
}

int figlio(int argc, char** argv, bool nudo)
{
    BenchHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QElapsedTimer clock;
    if (nudo) {
        QWindow window;
        window.setSurfaceType(QSurface::OpenGLSurface);
        window.resize(kSizes.first());
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        NudoOgre ogre;
        ogre.setConfigPaths(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins.cfg"), home.path());
        ogre.injectMainWindow(&window);
        clock.start();
        ogre.avvia();
        ogre.renderNow();
        out << clock.nsecsElapsed() / 1e6;
        for (const QSize& size : kSizes) {
            ridimensiona(nullptr, &window, size);
            out << ' ' << tempoFrame(ogre);
        }
        out << '\n';
        out.flush();
        home.leaveNow();
    }
    auto* w = new MainWindow;
    w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"))->hide();
    (void)QTest::qWaitForWindowExposed(w);
    settle();
    clock.start();
    w->on_actionVista_tridimensionale_triggered(true);
    // The event loop paints the dock, and the paint starts the view.
    for (int i = 0; i < 100 && !w->ogre3D(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The first frame needs the new window mapped.
    if (!w->ogre3D() || !QTest::qWaitForWindowExposed(w->mainOgre3D()) || !w->ogre3D()->renderNow()) {
        out << "no 3D view " << w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"))->isVisible() << ' ' << QGuiApplication::platformName() << "\n";
        return 1;
    }
    out << clock.nsecsElapsed() / 1e6;
    auto* dock = w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"));
    dock->setFloating(true);
    for (const QSize& size : kSizes) {
        ridimensiona(dock, w->mainOgre3D(), size);
        if (w->mainOgre3D()->size() != size) {
            out << "3D window not resized " << w->mainOgre3D()->width() << "x" << w->mainOgre3D()->height() << " dock " << dock->width() << "x" << dock->height() << " floating " << dock->isFloating() << "\n";
            return 1;
        }
        out << ' ' << tempoFrame(*w->ogre3D());
    }
    out << '\n';
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "--window") == 0 || qstrcmp(argv[1], "--bare") == 0))
        return figlio(argc, argv, qstrcmp(argv[1], "--bare") == 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QProcess xvfb;
    xvfb.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(20000))
        number += xvfb.readAllStandardOutput();
    if (!number.contains('\n')) {
        out << "no Xvfb\n";
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    // Each run in a fresh process, the program and the floor taking turns.
    std::vector<std::vector<double>> figures[2];
    for (int run = 0; run < kRuns; ++run) {
        for (int kind = 0; kind < 2; ++kind) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {kind == 0 ? QStringLiteral("--window") : QStringLiteral("--bare")});
            child.waitForFinished(120000);
            const QStringList words = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
            if (words.size() != 1 + kSizes.size()) {
                out << "run failed: " << words.join(' ') << child.readAllStandardError() << '\n';
                return 1;
            }
            std::vector<double> row;
            for (const QString& word : words)
                row.push_back(word.toDouble());
            figures[kind].push_back(row);
        }
    }
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    auto colonna = [](const std::vector<std::vector<double>>& rows, size_t i) {
        std::vector<double> v;
        for (const auto& row : rows)
            v.push_back(row[i]);
        return median(v);
    };
    out << "3D view start, median of " << kRuns << " fresh processes (ms)\n";
    const double start = colonna(figures[0], 0);
    const double startBare = colonna(figures[1], 0);
    out << QStringLiteral("  window %1   bare OGRE window %2   ratio %3\n")
               .arg(start, 0, 'f', 1).arg(startBare, 0, 'f', 1).arg(start / startBare, 0, 'f', 2);
    out << "frame of an empty scene, median of " << kFrames << " frames, median of the runs (ms)\n";
    for (int i = 0; i < kSizes.size(); ++i) {
        const double f = colonna(figures[0], size_t(i) + 1);
        const double b = colonna(figures[1], size_t(i) + 1);
        out << QStringLiteral("  %1x%2   window %3   bare %4   ratio %5\n")
                   .arg(kSizes[i].width()).arg(kSizes[i].height())
                   .arg(f, 0, 'f', 3).arg(b, 0, 'f', 3).arg(f / b, 0, 'f', 2);
    }
    const double p0 = kSizes.first().width() * kSizes.first().height();
    const double p1 = kSizes.last().width() * kSizes.last().height();
    const double e = std::log(colonna(figures[0], size_t(kSizes.size())) / colonna(figures[0], 1)) / std::log(p1 / p0);
    const double eb = std::log(colonna(figures[1], size_t(kSizes.size())) / colonna(figures[1], 1)) / std::log(p1 / p0);
    out << QStringLiteral("growth exponent of the frame time with the pixels: window %1, bare %2\n")
               .arg(e, 0, 'f', 2).arg(eb, 0, 'f', 2);
    return 0;
}
