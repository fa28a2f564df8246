// Time from process start to what the user first sees of the program, median
// of several runs, each in a fresh process:
// - on X, to the main window mapped: the bench starts a private Xvfb server
//   (it picks a free display itself) and watches the root window for the
//   first top-level window the program maps; once as a first session, with
//   the 3D dock shown (its view starts after the dock's first paint), once
//   with defaults that keep the dock closed (no GL driver loaded);
// - on the offscreen platform, to the plan view's first paint event.
// The reference is the same measure for a bare Qt main window with an empty
// graphics view (this program run with --bare), started the same way on the
// same machine, so the ratio is in the output.
//
//   bench_startup [runs]
//
// Each run has a private settings folder. Without Xvfb on the PATH only the
// offscreen figures are given. Last, the offscreen measure with the user's
// favourite colours (up to 1,000) and fills file (up to 500 fills) in that
// folder: the cost per entry should stay the same as the lists grow.

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <xcb/xcb.h>

#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "styles/coloripreferiti.h"
#include "styles/ctipofillbitmap.h"

#include <algorithm>
#include <memory>
#include <poll.h>
#include <vector>

namespace {

constexpr char kPainted[] = "plan view first painted";
constexpr int kRunsDefault = 5;
constexpr int kTimeoutMs = 30000;

// The reference: a bare main window around an empty graphics view.
class BareView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    bool viewportEvent(QEvent* event) override
    {
        const bool handled = QGraphicsView::viewportEvent(event);
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            qDebug() << kPainted;
        }
        return handled;
    }

private:
    bool m_done = false;
};

int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QGraphicsScene scene;
    window.setCentralWidget(new BareView(&scene));
    window.resize(1600, 1000);
    window.show();
    return app.exec();
}

// Writes into folder (a language folder of the user's settings) a list of
// colours favourites and a fills file of fills fills, with the program's own
// writers; a count of 0 writes no file.
int runSeed(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int colours = QString::fromLocal8Bit(argv[3]).toInt();
    const int fills = QString::fromLocal8Bit(argv[4]).toInt();
    MainWindow w;
    bool ok = true;
    if (colours > 0) {
        ColoriPreferiti list;
        for (int i = 0; i < colours; ++i) {
            list.nomi.append(QStringLiteral("colore %1").arg(i));
            list.colori.append(QColor::fromHsv(i % 360, 200, 150 + i % 100, 128 + i % 128));
        }
        ok = CartelleImpostazioni::scrivi(folder + QLatin1Char('/') + COLOR_SAVE,
                                          [&list](QDataStream& out) { list.scrivi(out); });
    }
    if (ok && fills > 0) {
        // The built-in library, its bitmaps repeated until it holds fills.
        const int builtIn = w.bitmapFill.size();
        auto count = [&w] {
            return w.bitmapFill.size() + w.bitmapImage.size() + w.diagonaleFill.size() + w.tasselloFill.size()
                   + w.gradienteFill.size() + w.hatchFill.size();
        };
        for (int i = 0; count() < fills; ++i) {
            auto* copy = new CTipoFillBitmap(w.oggetto());
            copy->setNomeFill(QStringLiteral("copia %1").arg(i));
            copy->setFillBrush(w.bitmapFill.at(i % builtIn)->fillBrush());
            w.bitmapFill.append(copy);
        }
        ok = CartelleImpostazioni::scrivi(folder + QLatin1Char('/') + FILLS_SAVE, [&w](QDataStream& out) {
            out << qint32(serieDocumento);
            w.fillsSerialize(out);
        });
    }
    // A returning user's defaults with the 3D dock closed.
    if (ok && argc > 5 && QByteArray(argv[5]) == "dock-hidden") {
        if (auto* dock = w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D")))
            dock->hide();
        ok = CartelleImpostazioni::scrivi(folder + QLatin1Char('/') + DEFAULT_SAVE,
                                          [&w](QDataStream& out) { w.serializeDefault(out); });
    }
    return ok ? 0 : 1;
}

// The language folder of the user's settings under a run's home.
QString languageFolder(const QString& home)
{
    return home + QStringLiteral("/data/Calvestra/VeltoCad/italian");
}

// A run's own settings folder, as a user's first session has: nothing a
// previous run wrote is found.
QProcessEnvironment runEnvironment(const QProcessEnvironment& base, const QString& home)
{
    QProcessEnvironment env = base;
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// What the program does after it is shown is no part of the start-up.
void stop(QProcess& process)
{
    process.kill();
    process.waitForFinished(10000);
}

// The sorted times to the first paint of the runs of program with args, in
// ms; empty when a run did not paint.
// The settings files a run starts with, copied in before it starts.
void seedHome(const QString& home, const QString& seeded)
{
    if (seeded.isEmpty())
        return;
    QDir().mkpath(languageFolder(home));
    // The defaults are the user's, the libraries the language's.
    for (const QString& name : QDir(seeded).entryList(QDir::Files))
        QFile::copy(seeded + QLatin1Char('/') + name,
                    (name == DEFAULT_SAVE ? languageFolder(home) + QStringLiteral("/..") : languageFolder(home))
                        + QLatin1Char('/') + name);
}

std::vector<double> timeToPaint(const QString& program, const QStringList& args,
                                const QProcessEnvironment& env, int runs, QTextStream& out,
                                const QString& seeded = QString())
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        seedHome(home.path(), seeded);
        QProcess process;
        process.setProcessEnvironment(runEnvironment(env, home.path()));
        // The commentary comes on standard error: wait on that channel.
        process.setReadChannel(QProcess::StandardError);
        QByteArray err;
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        bool painted = false;
        while (!painted && process.state() != QProcess::NotRunning && clock.elapsed() < kTimeoutMs) {
            process.waitForReadyRead(kTimeoutMs);
            err += process.readAllStandardError();
            painted = err.contains(kPainted);
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!painted) {
            out << "run " << i << " of " << program << ": the window did not paint\n" << err;
            return {};
        }
        times.push_back(ms);
        stop(process);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// A private X server for the runs, and the bench's own connection to it
// watching the root window's children being mapped.
class PrivateX
{
public:
    ~PrivateX()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        if (m_server.state() != QProcess::NotRunning)
            stop(m_server);
    }

    // False, with why, when no server could be started or reached.
    bool start(QString& why)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why = QStringLiteral("no Xvfb on the PATH");
            return false;
        }
        // -displayfd: the server picks a free display and writes its number
        // once it accepts connections.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && m_server.state() != QProcess::NotRunning
               && clock.elapsed() < kTimeoutMs) {
            m_server.waitForReadyRead(kTimeoutMs);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            why = QStringLiteral("Xvfb did not start: ")
                  + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection)) {
            why = QStringLiteral("cannot connect to ") + m_display;
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        sync();
        return true;
    }

    QString display() const { return m_display; }

    // Drops what earlier runs left in the queue.
    void sync()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Waits for a top-level window (not a menu or tooltip) to be mapped;
    // false when the time ran out or the process ended first.
    bool waitForMap(const QProcess& process, const QElapsedTimer& clock)
    {
        pollfd watch{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (clock.elapsed() < kTimeoutMs && !xcb_connection_has_error(m_connection)) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                                    && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                free(event);
                if (mapped)
                    return true;
            }
            if (process.state() == QProcess::NotRunning)
                return false;
            ::poll(&watch, 1, 1000);
        }
        return false;
    }

private:
    QProcess m_server;
    QString m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

// The sorted times to the first top-level window mapped on x, in ms; empty
// when a run mapped none.
std::vector<double> timeToMap(PrivateX& x, const QString& program, const QStringList& args,
                              const QProcessEnvironment& env, int runs, QTextStream& out,
                              const QString& seeded = QString())
{
    QProcessEnvironment onX = env;
    onX.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    onX.insert(QStringLiteral("DISPLAY"), x.display());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        seedHome(home.path(), seeded);
        QProcess process;
        process.setProcessEnvironment(runEnvironment(onX, home.path()));
        process.setStandardErrorFile(QProcess::nullDevice());
        x.sync();
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        const bool mapped = x.waitForMap(process, clock);
        const double ms = clock.nsecsElapsed() / 1e6;
        stop(process);
        if (!mapped) {
            out << "run " << i << " of " << program << " on " << x.display() << ": no window was mapped\n";
            return {};
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times;
}

QString report(const std::vector<double>& times)
{
    return QStringLiteral("median %1 ms, min %2 ms, max %3 ms")
        .arg(times[times.size() / 2], 0, 'f', 1)
        .arg(times.front(), 0, 'f', 1)
        .arg(times.back(), 0, 'f', 1);
}

void compare(QTextStream& out, const QString& what, const std::vector<double>& times,
             const std::vector<double>& bare, int runs)
{
    out << what << ": " << report(times) << " over " << runs << " runs\n";
    out << "  reference, bare Qt window with a graphics view: " << report(bare) << "\n";
    out << "  ratio of medians: " << QString::number(times[times.size() / 2] / bare[bare.size() / 2], 'f', 2)
        << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return runBare(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--seed")
        return runSeed(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kRunsDefault;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/VeltoCad");
    const QString self = QCoreApplication::applicationFilePath();
    // No document and a started session's "new": no welcome prompt.
    const QStringList args = {QString(), QStringLiteral("new")};
    const QStringList bareArgs = {QStringLiteral("--bare")};
    QTextStream out(stdout);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // VeltoCad tells of its first paint in its commentary, off by default.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("veltocad.trace=true"));

    PrivateX x;
    QString why;
    if (x.start(why)) {
        // A first session shows the 3D dock; a user who closed it starts
        // with no GL driver loaded.
        QTemporaryDir hidden;
        QTemporaryDir seedHomeDir;
        QProcess seed;
        QProcessEnvironment seedEnv = env;
        seedEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        seed.setProcessEnvironment(runEnvironment(seedEnv, seedHomeDir.path()));
        seed.setStandardErrorFile(QProcess::nullDevice());
        seed.start(self, {QStringLiteral("--seed"), hidden.path(), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("dock-hidden")});
        if (!seed.waitForFinished(kTimeoutMs) || seed.exitCode() != 0) {
            out << "could not write the defaults with the 3D dock closed\n";
            return 1;
        }
        const std::vector<double> mapped = timeToMap(x, program, args, env, runs, out);
        const std::vector<double> mappedHidden = timeToMap(x, program, args, env, runs, out, hidden.path());
        const std::vector<double> bare = timeToMap(x, self, bareArgs, env, runs, out);
        if (mapped.empty() || mappedHidden.empty() || bare.empty())
            return 1;
        compare(out,
                QStringLiteral("start-up to the window mapped on X (Xvfb ") + x.display()
                    + QStringLiteral("), 3D dock shown (a first session)"),
                mapped, bare, runs);
        compare(out, QStringLiteral("start-up to the window mapped on X, 3D dock closed in the defaults"),
                mappedHidden, bare, runs);
    } else {
        out << "start-up to the window mapped on X: not measured, " << why << "\n";
    }
    out.flush();

    QProcessEnvironment offscreen = env;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const std::vector<double> painted = timeToPaint(program, args, offscreen, runs, out);
    const std::vector<double> bare = timeToPaint(self, bareArgs, offscreen, runs, out);
    if (painted.empty() || bare.empty())
        return 1;
    compare(out, QStringLiteral("start-up to the plan view's first paint, offscreen"), painted, bare, runs);
    out.flush();

    // The user's own libraries: the extra time over the built-ins, per entry.
    struct Libreria
    {
        const char* what;
        int entries;
        bool fills;
    };
    const Libreria libraries[] = {{"favourite colours", 250, false},
                                  {"favourite colours", 1000, false},
                                  {"fills in fills2.vltcfg", 125, true},
                                  {"fills in fills2.vltcfg", 500, true}};
    const double base = painted[painted.size() / 2];
    for (const Libreria& library : libraries) {
        const bool fills = library.fills;
        const int entries = library.entries;
        QTemporaryDir seeded;
        QTemporaryDir seedHome;
        QProcess seed;
        seed.setProcessEnvironment(runEnvironment(offscreen, seedHome.path()));
        seed.setStandardErrorFile(QProcess::nullDevice());
        seed.start(self, {QStringLiteral("--seed"), seeded.path(), QString::number(fills ? 0 : entries),
                          QString::number(fills ? entries : 0)});
        if (!seed.waitForFinished(kTimeoutMs) || seed.exitCode() != 0) {
            out << "could not write the settings files of " << entries << " " << library.what << "\n";
            return 1;
        }
        const std::vector<double> times = timeToPaint(program, args, offscreen, runs, out, seeded.path());
        if (times.empty())
            return 1;
        const double median = times[times.size() / 2];
        out << "start-up with " << entries << " " << library.what << ": " << report(times) << "; "
            << QString::number((median - base) * 1000 / entries, 'f', 1)
            << " us per entry over the built-ins\n";
        out.flush();
    }
    return 0;
}
