// Time from process start to the shown main window, median of several runs.
//
//   bench_startup [runs]
//
// Starts the VeltoCad program beside this one on the offscreen platform with
// a private settings folder, and stops each run once the window is up.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/VeltoCad");
    QTextStream out(stdout);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        QByteArray err;
        QElapsedTimer clock;
        clock.start();
        process.start(program, {QString(), QStringLiteral("new")});
        bool shown = false;
        while (!shown && process.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
            process.waitForReadyRead(5);
            err += process.readAllStandardError();
            shown = err.contains("signal handlers installed");
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!shown) {
            out << "run " << i << ": the window did not come up\n" << err;
            return 1;
        }
        times.push_back(ms);
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        process.waitForFinished(10000);
    }
    std::sort(times.begin(), times.end());
    out << "startup: median " << QString::number(times[times.size() / 2], 'f', 1) << " ms, min "
        << QString::number(times.front(), 'f', 1) << " ms, max " << QString::number(times.back(), 'f', 1)
        << " ms over " << runs << " runs\n";
    return 0;
}
