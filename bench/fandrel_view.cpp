// What a Fandrel user waits for with a large cloud, each run in a fresh
// process on a private Xvfb server (the view needs OpenGL, which the
// offscreen platform does not give):
// - load: from the Open dialog's answer to the first frame of the loaded
//   cloud on screen, beside the reader alone (ModelPoints::load of the same
//   file, no window) as its floor;
// - frame: a one-pixel left drag in the view to the frame swapped, beside a
//   bare QOpenGLWidget of the same size that only clears, as its floor.
// Clouds of 1, 3 and 10 million points, spread over a 100 x 100 x 20 box,
// written as binary PCD files and opened through the window's "Apri".
//
//   bench_fandrel_view [runs]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "modalwatch.h"
#include "viewer/glwidget.h"
#include "viewer/mainwindow.h"
#include "viewer/modelpoints.h"

namespace {

// The program runs in two roles: the parent starts an X server, writes each cloud and launches its
// own executable again with "--child" for each run, while the child drives the real window and
// times it. The two talk through one text line on the child's standard output, whose fields the
// parent checks before it takes the medians. The server must be up before a child starts, because
// its display number goes into the child's environment. Timings inside the child end on a swapped
// frame, except that of the reader.
constexpr int kRunsDefault = 3;
constexpr int kFrames = 15;
// Bounds a single wait for a swap in the child and also the whole life of a child in the parent.
constexpr int kTimeoutMs = 300000;
// The closing summary indexes the first and third entries and assumes they are ten times apart.
const qint64 kSizes[] = {1000000, 3000000, 10000000};

// Takes a copy, so sorting leaves the caller's samples in order. With an even count it gives the
// upper of the two middle values: 1, 2, 3, 4 gives index 2, so 3. No samples give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool writeCloud(const QString& path, qint64 points)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Both %1 marks get the same count, since an unorganised cloud has height 1 and width equal to
    // its points. The binary records begin right after the last newline, 16 bytes each.
    const QByteArray header = QStringLiteral("VERSION .7\nFIELDS x y z rgb\nSIZE 4 4 4 4\nTYPE F F F U\nCOUNT 1 1 1 1\n"
                                             "WIDTH %1\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS %1\nDATA binary\n")
                                  .arg(points)
                                  .toLatin1();
    f.write(header);
    // The fixed seed makes the same cloud on every launch of the benchmark.
    QRandomGenerator rng(180);
    std::vector<quint32> block;
    const qint64 chunk = 1 << 16;
    // Blocks of 65536 points keep the buffer at 1 MiB whatever the size of the cloud. For
    // 1,000,000 points there are 15 full blocks and a last one of 16,960.
    for (qint64 done = 0; done < points; done += chunk) {
        const qint64 n = std::min(chunk, points - done);
        block.resize(std::size_t(4 * n));
        for (qint64 i = 0; i < n; ++i) {
            const float p[3] = {float(rng.bounded(100.0) - 50), float(rng.bounded(100.0) - 50),
                                float(rng.bounded(20.0))};
            // The floats are copied bit for bit into the integer words; a numeric conversion would
            // lose the fractions the header declares as type F.
            std::memcpy(&block[std::size_t(4 * i)], p, sizeof p);
            block[std::size_t(4 * i + 3)] = rng.generate() & 0xffffff;
        }
        f.write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * 4));
    }
    return f.error() == QFile::NoError;
}

// Runs the event loop until the widget swaps a frame or the timeout passes, and returns alike in
// both cases. The loop is the context of both connections, so its destruction also drops the
// pending timer and no late timeout reaches a later wait.
void waitSwap(QOpenGLWidget* w)
{
    QEventLoop loop;
    QObject::connect(w, &QOpenGLWidget::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The least a GL widget can do per frame, so its time is what the toolkit and the swap cost
// without any points.
class Floor : public QOpenGLWidget, protected QOpenGLFunctions
{
protected:
    // The inherited GL functions must be resolved with the context current, as it is here, before
    // paintGL calls them.
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

// Measures one cloud in this process and prints a single RESULT line: points, load, reader alone,
// median frame and median floor, times in milliseconds.
int child(int argc, char** argv, const QString& file)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvestra_Clouds"));
    QTextStream out(stdout);

    QElapsedTimer clock;
    clock.start();
    {
        // The inner scope destroys the reader before the clock is read, so its memory is released
        // before the window loads the same file.
        ModelPoints reader;
        reader.load(file, nullptr);
    }
    const double reader = clock.nsecsElapsed() / 1e6;

    MainWindow window;
    window.resize(1200, 900);
    window.show();
    GLWidget* view = window.vista();
    // The empty window's first frame is waited for here, which keeps window and GL start-up out of
    // the load time.
    waitSwap(view);
    // The watch is set before the click that opens the dialog. The clock restarts just before the
    // dialog is accepted, so opening and filling it are not counted.
    ModalWatch answer(QFileDialog::staticMetaObject, [&](QDialog* d) {
        auto* box = static_cast<QFileDialog*>(d);
        box->setDirectory(QFileInfo(file).absolutePath());
        box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(file).fileName());
        clock.restart();
        // QFileDialog declares accept() protected; the call through the base class is allowed and
        // still reaches the override.
        static_cast<QDialog*>(box)->accept();
    });
    auto* open = window.findChild<QPushButton*>(QStringLiteral("pushButton_Open"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The buttons state describes what is held after the event, hence none on release. Press and
    // release at the same point inside the button make a click.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(open, &press);
    QApplication::sendEvent(open, &release);
    waitSwap(view);
    const double load = clock.nsecsElapsed() / 1e6;
    const long points = view->getTotPunti();

    std::vector<double> frames;
    QPoint at(view->width() / 2, view->height() / 2);
    // Each pass is a whole drag of its own, and the position carries over, so the pointer ends 15
    // pixels right of the centre. The time covers the three events and the wait for the swap.
    for (int i = 0; i < kFrames; ++i) {
        clock.restart();
        QMouseEvent p(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &p);
        at += QPoint(1, 0);
        QMouseEvent m(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &m);
        QMouseEvent r(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &r);
        waitSwap(view);
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    // Read before the window is hidden, so that the bare widget gets exactly the size the view was
    // drawn at.
    const QSize size = view->size();
    window.hide();

    QMainWindow bare;
    auto* floor = new Floor;
    bare.setCentralWidget(floor);
    floor->setFixedSize(size);
    bare.show();
    // The first frame, with its context creation, stays out of the floor's samples.
    waitSwap(floor);
    std::vector<double> floors;
    for (int i = 0; i < kFrames; ++i) {
        clock.restart();
        // update() only schedules a repaint, so the swap cannot come before waitSwap has connected
        // to it.
        floor->update();
        waitSwap(floor);
        floors.push_back(clock.nsecsElapsed() / 1e6);
    }
    out << "RESULT " << points << ' ' << load << ' ' << reader << ' ' << median(frames) << ' ' << median(floors)
        << Qt::endl;
    return 0;
}

// Owns the Xvfb process for as long as the children need it; the destructor asks it to end and
// waits up to five seconds.
struct Server
{
    QProcess process;
    QString display;

    bool start(QString& why)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why = QStringLiteral("no Xvfb on the PATH");
            return false;
        }
        // With -displayfd 1 the server picks a free display itself and writes its number to
        // standard output, which is read below.
        process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        // The number may arrive in pieces, so only the newline marks it complete: "99" and a
        // newline become ":99". The loop also ends if the server exits or 30 seconds pass.
        while (!number.contains('\n') && process.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
            process.waitForReadyRead(30000);
            number += process.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            why = QStringLiteral("Xvfb did not start");
            return false;
        }
        display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }
    ~Server()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Handled before the parent's application object exists, because a process may hold only one
    // and the child needs a QApplication.
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        {
        const QString file = QString::fromLocal8Bit(argv[2]);
        // A count of one hides the child's own arguments from Qt.
        int one = 1;
        return child(one, argv, file);
    }

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Text that is not a number converts to 0 and is raised to one run.
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kRunsDefault;
    QString why;
    Server server;
    if (!server.start(why)) {
        out << "bench_fandrel_view: " << why << Qt::endl;
        return 1;
    }
    // Holds the clouds and serves as home for all the children, so the user's own settings are not
    // read; it is removed at exit.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));

    out << "Fandrel: open a cloud and draw it, median of " << runs << " fresh processes (ms)" << Qt::endl;
    out << "points      file MB  load+1st frame  reader alone  ratio   frame  clear-only floor  ratio" << Qt::endl;
    std::vector<double> loads, frames;
    for (const qint64 n : kSizes) {
        const QString file = home.filePath(QStringLiteral("nuvola_%1.pcd").arg(n));
        if (!writeCloud(file, n)) {
            out << "cannot write " << file << Qt::endl;
            return 1;
        }
        std::vector<double> load, reader, frame, floor;
        for (int r = 0; r < runs; ++r) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), file});
            p.waitForFinished(kTimeoutMs);
            // The window's code may print too, so only the last line is taken. Splitting empty
            // output still gives one element, so last() is valid and the size test below rejects
            // it.
            const QList<QByteArray> line = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
            // The point count must match as well, so a child whose view does not hold the whole
            // cloud stops the benchmark instead of giving a figure.
            if (line.size() != 6 || line[0] != "RESULT" || line[1].toLongLong() != n) {
                out << "run failed: " << p.readAllStandardError().right(400) << Qt::endl;
                return 1;
            }
            load.push_back(line[2].toDouble());
            reader.push_back(line[3].toDouble());
            frame.push_back(line[4].toDouble());
            floor.push_back(line[5].toDouble());
        }
        const double l = median(load), rd = median(reader), fr = median(frame), fl = median(floor);
        loads.push_back(l);
        frames.push_back(fr);
        // A field width stays in force until changed, so it is set back to 0 before the line end,
        // which would otherwise be padded.
        out << qSetFieldWidth(10) << n << qSetFieldWidth(9) << QString::number(QFileInfo(file).size() / 1e6, 'f', 0)
            << qSetFieldWidth(16) << QString::number(l, 'f', 1) << qSetFieldWidth(14) << QString::number(rd, 'f', 1)
            << qSetFieldWidth(7) << QString::number(l / rd, 'f', 2) << qSetFieldWidth(8)
            << QString::number(fr, 'f', 1) << qSetFieldWidth(18) << QString::number(fl, 'f', 2)
            << qSetFieldWidth(7) << QString::number(fr / fl, 'f', 1) << qSetFieldWidth(0) << Qt::endl;
        // Only one cloud is on disk at a time; the largest takes about 160 MB.
        QFile::remove(file);
    }
    // The exponent is log(time ratio) / log(size ratio): ten times the time for ten times the
    // points gives 1, twice the time gives about 0.30.
    const double decade = std::log(double(kSizes[2]) / double(kSizes[0]));
    out << "growth exponent, 1e6 -> 1e7 points: load " << QString::number(std::log(loads[2] / loads[0]) / decade, 'f', 2)
        << ", frame " << QString::number(std::log(frames[2] / frames[0]) / decade, 'f', 2) << Qt::endl;
    // The first size is one million points, so its time is already per million; the last is
    // divided by 10.
    out << "per million points: load " << QString::number(loads[0], 'f', 0) << " -> "
        << QString::number(loads[2] / 10, 'f', 0) << " ms, frame " << QString::number(frames[0], 'f', 1) << " -> "
        << QString::number(frames[2] / 10, 'f', 1) << " ms" << Qt::endl;
    return 0;
}
