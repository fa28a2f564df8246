// The photoreal rendering as a user meets it: the wait on the GUI thread
// before the first frame (the model rebuilt, its buckets, the renderer scene
// and its ray-casting hierarchy), then the frames of a whole pass at
// 1024 x 768 "Normale", with its image operations, through the program's own
// frame loop and its pictures, with "Riduzione rumore" off and on, on 1 and
// 8 threads and all cores; and the denoiser alone on the pass's last frame
// and its guides, beside the tone mapper alone and a plain copy of the
// buffer. The model is the 3D view bench's: walls with two framed openings
// each, slabs, stairs, solids and library objects, at 250, 1,000 and 2,000
// walls. Each size runs in a fresh process under a private Xvfb.
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include <ospray/ospray_cpp.h>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/osprayviewermain.h"
#include "geometry3d/osprayworker.h"
#include "geometry3d/renderospray.h"
#include "support/benchsupport.h"
#include "support/modellomuri.h"

namespace {

const int kRuns = 3;
const QList<int> kWalls = {250, 1000, 2000};
// Per thread count: the pass off, on, and on with nothing filtered, its
// pictures off and on, then mapping the last frame as a copy, with the tone
// mapper, with both.
const int kPerThreads = 8;

QString carico()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

int coreFisici()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QSet<QString> core;
    QString fisico;
    for (const QByteArray& riga : f.readAll().split('\n')) {
        const QString r = QString::fromLatin1(riga);
        if (r.startsWith(QLatin1String("physical id")))
            fisico = r.section(QLatin1Char(':'), 1).trimmed();
        else if (r.startsWith(QLatin1String("core id")))
            core.insert(fisico + QLatin1Char('/') + r.section(QLatin1Char(':'), 1).trimmed());
    }
    return core.size();
}

// The thread counts the frames are timed on: one, eight and all.
QList<int> fili(int tutti)
{
    return {1, std::min(8, tutti), tutti};
}

void impostaThread(int n)
{
    ospray::cpp::Device d = ospray::cpp::Device::current();
    d.setParam("numThreads", n);
    d.commit();
}

int figlio(int argc, char** argv, int walls)
{
    BenchHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    auto* w = new MainWindow;
    w->resize(1280, 900);
    if (!avviaVista3D(w, out))
        return 1;
    riempiModello(w, walls);
    Ogre3DWin* view = w->ogre3D();
    // From a corner above the grid, looking at its middle.
    const double lato = std::ceil(std::sqrt(double(walls))) * 500.0;
    cameraItem* cam = w->mycamera;
    cam->setLine(QLineF(QPointF(-lato * 0.7, -lato * 0.7), QPointF(0, 0)));
    cam->setAltezzaCamera(lato * 0.4);
    cam->setAltezzaOsservato(0);
    cam->setTipoProiezione(0);
    view->setCameraUpdate(cam);
    OSPRayViewerMain viewer(w);
    viewer.createNormalPreferences();
    PreferencesOSPray s = *viewer.preferences();
    s.dimImg = QSize(1024, 768);
    const ImageOptionOSPray o;
    std::vector<double> ricostruzione, scena;
    std::unique_ptr<PassataOSPRay> p;
    for (int run = 0; run < kRuns; ++run) {
        p.reset();
        QElapsedTimer t;
        t.start();
        view->clear3DModel();
        view->create3DModel();
        ricostruzione.push_back(t.nsecsElapsed() / 1e6);
        if (ospInit() != OSP_NO_ERROR) {
            out << "no renderer\n";
            return 1;
        }
        t.restart();
        p = std::make_unique<PassataOSPRay>();
        if (!preparaPassata(w, s, o, *p)) {
            out << "no scene\n";
            return 1;
        }
        scena.push_back(t.nsecsElapsed() / 1e6);
    }
    size_t triangoli = 0;
    for (const auto& v : qAsConst(view->ospBuckets().hashMat))
        triangoli += size_t(v.size());
    for (const auto* b : {&view->ospBuckets().hashMeshSmoothMat, &view->ospBuckets().hashMeshFlatMat})
        for (const auto& v : *b)
            for (const ospmesh& m : v)
                triangoli += size_t(m.indices.size() / 3);
    // The pass writes its own lines to the standard output: the figures go
    // on a line of their own, the last.
    QString figure = QStringLiteral("%1 %2 %3 %4").arg(walls).arg(triangoli).arg(median(ricostruzione)).arg(median(scena));
    p.reset();
    const int tutti = int(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<bool> stop{false};
    for (int n : fili(tutti)) {
        impostaThread(n);
        std::vector<double> passata[3], immagini[3];
        for (int run = 0; run < kRuns; ++run)
            for (int riduzione = 0; riduzione < 3; ++riduzione) {
                PreferencesOSPray r = s;
                r.denoise = riduzione > 0;
                p = std::make_unique<PassataOSPRay>();
                if (!preparaPassata(w, r, o, *p)) {
                    out << "no scene\n";
                    return 1;
                }
                // The frames as the denoiser has them, their guides
                // gathered, and the last picture with the tone mapper alone:
                // what the filtering itself costs.
                if (riduzione == 2) {
                    p->frameBuffer.setParam("imageOperation", ospray::cpp::CopiedData(p->tonemapper));
                    p->frameBuffer.commit();
                }
                OSPRayWorker worker(w, nullptr, nullptr, nullptr, &r, &o, &stop, QTime::currentTime());
                int mostrate = 0;
                QObject::connect(&worker, &OSPRayWorker::pixmapReady, [&](const QImage&) { ++mostrate; });
                QElapsedTimer t;
                t.start();
                rendiFotogrammi(&worker, *p, &stop);
                passata[riduzione].push_back(t.nsecsElapsed() / 1e6);
                immagini[riduzione].push_back(mostrate);
            }
        for (const auto* v : {&passata[0], &passata[1], &passata[2], &immagini[0], &immagini[1]})
            figure += QLatin1Char(' ') + QString::number(median(*v));
        // The last pass's frame buffer, its guides gathered: mapped as a
        // copy, with the tone mapper, with the tone mapper and the denoiser.
        std::vector<double> mappa[3];
        for (int run = 0; run < 5; ++run)
            for (int k = 0; k < 3; ++k) {
                std::vector<ospray::cpp::ImageOperation> operazioni;
                if (k > 0)
                    operazioni.push_back(p->tonemapper);
                if (k > 1)
                    operazioni.push_back(p->denoiser);
                p->frameBuffer.setParam("imageOperation", ospray::cpp::CopiedData(operazioni));
                p->frameBuffer.commit();
                QElapsedTimer t;
                t.start();
                const void* m = p->frameBuffer.map(OSP_FB_COLOR);
                mappa[k].push_back(t.nsecsElapsed() / 1e6);
                p->frameBuffer.unmap(const_cast<void*>(m));
            }
        for (const auto& v : mappa)
            figure += QLatin1Char(' ') + QString::number(median(v));
        p.reset();
    }
    std::fflush(stdout);
    out << "\nfigures: " << figure << '\n';
    p.reset();
    delete w;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--walls") == 0)
        return figlio(argc, argv, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QProcess xvfb;
    xvfb.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(20000))
        number += xvfb.readAllStandardOutput();
    if (!number.contains('\n')) {
        out << "no Xvfb\n";
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    const int tutti = int(std::max(1u, std::thread::hardware_concurrency()));
    out << "machine: " << tutti << " hardware threads, " << coreFisici() << " physical cores; load "
        << carico() << '\n';
    QList<QVector<double>> righe;
    for (int walls : kWalls) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--walls"), QString::number(walls)});
        child.waitForFinished(1800000);
        const QString said = QString::fromLatin1(child.readAllStandardOutput());
        const QStringList words =
            said.mid(said.lastIndexOf(QLatin1String("figures: ")) + 9).simplified().split(QLatin1Char(' '));
        if (words.size() != 4 + 3 * kPerThreads) {
            out << "run failed: " << said << child.readAllStandardError() << '\n';
            xvfb.terminate();
            xvfb.waitForFinished(5000);
            return 1;
        }
        QVector<double> r;
        for (const QString& word : words)
            r << word.toDouble();
        righe << r;
    }
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    out << "GUI thread before the first frame, median of " << kRuns
        << " (ms): model rebuild and buckets; renderer "
        << "scene and its hierarchy\n";
    for (const auto& r : qAsConst(righe))
        out << QStringLiteral("  %1 walls, %2 triangles: rebuild %3, scene %4, together %5 (%6 us a wall)\n")
                   .arg(r[0])
                   .arg(r[1])
                   .arg(r[2], 0, 'f', 1)
                   .arg(r[3], 0, 'f', 1)
                   .arg(r[2] + r[3], 0, 'f', 1)
                   .arg((r[2] + r[3]) * 1000 / r[0], 0, 'f', 1);
    const auto esponente = [&](int colonna) {
        return std::log(righe.last()[colonna] / righe.first()[colonna])
               / std::log(righe.last()[1] / righe.first()[1]);
    };
    out << QStringLiteral("  growth exponent with the triangles (1 is linear): rebuild %1, scene %2\n")
               .arg(esponente(2), 0, 'f', 2)
               .arg(esponente(3), 0, 'f', 2);
    const QList<int> conte = fili(tutti);
    out << "a pass of Normale at 1024 x 768 through the program's frame loop, median of " << kRuns
        << " (ms): \"Riduzione rumore\" off and on, and the pictures it showed; the denoiser alone on its last "
           "frame and its guides\n";
    for (const auto& r : qAsConst(righe)) {
        out << QStringLiteral("  %1 walls:\n").arg(r[0]);
        for (int i = 0; i < conte.size(); ++i) {
            const double* v = &r[4 + kPerThreads * i];
            out << QStringLiteral("    %1 thr: pass off %2 ms (%3 pictures), on %4 ms (%5 pictures): x%6, of which "
                                  "the frames' guides and the last picture unfiltered %7 ms: x%8; denoiser alone %9 "
                                  "ms")
                       .arg(conte[i], 2)
                       .arg(v[0], 0, 'f', 0)
                       .arg(v[3], 0, 'f', 0)
                       .arg(v[1], 0, 'f', 0)
                       .arg(v[4], 0, 'f', 0)
                       .arg(v[1] / v[0], 0, 'f', 2)
                       .arg(v[2], 0, 'f', 0)
                       .arg(v[2] / v[0], 0, 'f', 2)
                       .arg(v[7] - v[6], 0, 'f', 1);
            out << QStringLiteral(" (tone mapper %1 ms, a copy of the buffer %2 ms)\n")
                       .arg(v[6] - v[5], 0, 'f', 1)
                       .arg(v[5], 0, 'f', 1);
        }
        out << QStringLiteral("    pass with the denoiser off, 1 thread over %1: x%2; over all: x%3\n")
                   .arg(conte[1])
                   .arg(r[4] / r[4 + kPerThreads], 0, 'f', 2)
                   .arg(r[4] / r[4 + 2 * kPerThreads], 0, 'f', 2);
    }
    // Against log n: a hierarchy's depth grows by log2 of the ratio.
    const int ultimo = 4 + 2 * kPerThreads;
    out << QStringLiteral(
               "  pass on all cores, denoiser off, 2,000 against 250 walls: x%1 for x%2 triangles; log n grows x%3\n")
               .arg(righe.last()[ultimo] / righe.first()[ultimo], 0, 'f', 2)
               .arg(righe.last()[1] / righe.first()[1], 0, 'f', 1)
               .arg(std::log(righe.last()[1]) / std::log(righe.first()[1]), 0, 'f', 2);
    out << "load at the end " << carico() << '\n';
    return 0;
}
