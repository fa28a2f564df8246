// Time from process start to the main window shown and painted (the plan
// view's first paint event), median of several runs. The reference is the
// same measure for a bare Qt window with an empty graphics view, started the
// same way on the same machine (this program run with --bare).
//
//   bench_startup [runs]
//
// Starts the VeltoCad program beside this one on the offscreen platform with
// a private settings folder, and stops each run once the view has painted.

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

constexpr char kPainted[] = "plan view first painted";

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

// The sorted times of the runs of program with args, in ms; empty when a run
// did not paint.
std::vector<double> timeRuns(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                             int runs, QTextStream& out)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        QByteArray err;
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        bool painted = false;
        while (!painted && process.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
            process.waitForReadyRead(5);
            err += process.readAllStandardError();
            painted = err.contains(kPainted);
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!painted) {
            out << "run " << i << " of " << program << ": the window did not paint\n" << err;
            return {};
        }
        times.push_back(ms);
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        process.waitForFinished(10000);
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

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return runBare(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/VeltoCad");
    QTextStream out(stdout);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    // VeltoCad tells of its first paint in its commentary, off by default.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("veltocad.trace=true"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));

    const std::vector<double> times = timeRuns(program, {QString(), QStringLiteral("new")}, env, runs, out);
    if (times.empty())
        return 1;
    const std::vector<double> bare =
        timeRuns(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, env, runs, out);
    if (bare.empty())
        return 1;
    out << "startup to first paint: " << report(times) << " over " << runs << " runs\n";
    out << "reference, bare Qt window with a graphics view: " << report(bare) << "\n";
    out << "ratio of medians: " << QString::number(times[times.size() / 2] / bare[bare.size() / 2], 'f', 1)
        << "\n";
    return 0;
}
