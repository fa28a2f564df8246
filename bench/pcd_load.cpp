// Time and memory of opening a PCD cloud in Fandrel, per point, as the
// cloud grows, for each body kind: the file is written once, then each run
// loads it in a fresh process through ModelPoints::load with a progress bar,
// as the viewer opens a file. Beside each load stands the floor of reading
// the same file's bytes in a fresh process; the memory is the peak the load
// adds, per point, beside the 28 bytes of a point's vertex. Medians over the
// runs, and the growth exponent from the smallest cloud to the largest.
//
//   bench_pcd_load [--runs R] [points ...]      default 3 runs, 100000 1000000 10000000

#include <cmath>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTextStream>

#include "filepcd.h"
#include "support/benchsupport.h"
#include "viewer/modelpoints.h"

namespace {

const char* const kNomi[] = {"ascii", "binary", "binary_compressed"};

qint64 statoKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// A survey of a 100 m square with heights, coloured, as scanners give it.
bool scriviNuvola(const QString& path, int points, FilePcd::Corpo corpo)
{
    FilePcd pcd({{"x", 4, 'F', 1}, {"y", 4, 'F', 1}, {"z", 4, 'F', 1}, {"rgb", 4, 'U', 1}}, quint64(points));
    QRandomGenerator random(179);
    for (int p = 0; p < points; ++p) {
        const double x = random.bounded(100.0), y = random.bounded(100.0);
        pcd.imposta(p, 0, 0, x);
        pcd.imposta(p, 1, 0, y);
        pcd.imposta(p, 2, 0, 2 * std::sin(x / 10) + std::cos(y / 7));
        pcd.imposta(p, 3, 0, random.generate() & 0xffffff);
    }
    return FilePcd::scrivi(path, pcd.file(corpo));
}

// In the child: one load, or the floor; prints "ms KiB steps points".
int una(const QString& what, const QString& path)
{
    QTextStream out(stdout);
    const qint64 before = statoKiB("VmRSS:");
    QElapsedTimer clock;
    if (what == QLatin1String("--pavimento")) {
        clock.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        const double ms = clock.nsecsElapsed() / 1e6;
        out << ms << ' ' << (statoKiB("VmHWM:") - before) << " 0 " << bytes.size() << '\n';
        return 0;
    }
    QProgressBar bar;
    int steps = 0;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&steps] { ++steps; });
    ModelPoints model;
    clock.start();
    model.load(path, &bar);
    const double ms = clock.nsecsElapsed() / 1e6;
    out << ms << ' ' << (statoKiB("VmHWM:") - before) << ' ' << steps << ' ' << model.floatCount / 7 << '\n';
    return 0;
}

struct Misura
{
    double ms = 0;
    double kib = 0;
    int steps = 0;
    qint64 points = 0;
};

bool figlio(const QString& what, const QString& path, Misura& m)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {what, path});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return false;
    const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split(' ');
    if (v.size() != 4)
        return false;
    m.ms = v[0].toDouble();
    m.kib = v[1].toDouble();
    m.steps = v[2].toInt();
    m.points = v[3].toLongLong();
    return true;
}

double esponente(double n1, double t1, double n2, double t2)
{
    return t1 > 0 && t2 > 0 && n2 > n1 ? std::log(t2 / t1) / std::log(n2 / n1) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && (args[0] == QLatin1String("--carica") || args[0] == QLatin1String("--pavimento")))
        return una(args[0], args[1]);
    int runs = 3;
    if (args.size() >= 2 && args[0] == QLatin1String("--runs")) {
        runs = qMax(1, args[1].toInt());
        args = args.mid(2);
    }
    QList<int> sizes;
    for (const QString& a : qAsConst(args))
        sizes << a.toInt();
    if (sizes.isEmpty())
        sizes = {100000, 1000000, 10000000};

    QTextStream out(stdout);
    for (int kind = 0; kind < 3; ++kind) {
        QList<double> loads;
        for (const int n : qAsConst(sizes)) {
            const QString path = home.path() + QStringLiteral("/nuvola.pcd");
            if (!scriviNuvola(path, n, FilePcd::Corpo(kind)))
                return 1;
            const qint64 fileSize = QFile(path).size();
            std::vector<double> load, floor, kib;
            Misura m;
            int steps = 0;
            // Interleaved, so that a busy machine weighs on both alike.
            for (int r = 0; r < runs; ++r) {
                Misura f;
                if (!figlio(QStringLiteral("--carica"), path, m) || !figlio(QStringLiteral("--pavimento"), path, f))
                    return 1;
                if (m.points != n)
                    return 1;
                load.push_back(m.ms);
                floor.push_back(f.ms);
                kib.push_back(m.kib);
                steps = qMax(steps, m.steps);
            }
            const double l = median(load), fl = median(floor);
            loads << l;
            out << QStringLiteral("%1 points, %2 (%3 bytes/point on file): load %4 ms, %5 us/point; "
                                  "reading the file alone %6 ms, ratio %7; peak memory %8 bytes/point "
                                  "(a vertex is 28); progress steps %9\n")
                       .arg(n)
                       .arg(QLatin1String(kNomi[kind]))
                       .arg(double(fileSize) / n, 0, 'f', 1)
                       .arg(l, 0, 'f', 1)
                       .arg(l * 1e3 / n, 0, 'f', 3)
                       .arg(fl, 0, 'f', 1)
                       .arg(fl > 0 ? l / fl : 0, 0, 'f', 1)
                       .arg(median(kib) * 1024 / n, 0, 'f', 1)
                       .arg(steps);
            out.flush();
            QFile::remove(path);
        }
        out << QStringLiteral("growth exponent of the %1 load, %2 to %3 points: %4\n")
                   .arg(QLatin1String(kNomi[kind]))
                   .arg(sizes.first())
                   .arg(sizes.last())
                   .arg(esponente(sizes.first(), loads.first(), sizes.last(), loads.last()), 0, 'f', 2);
        out.flush();
    }
    home.leaveNow();
}
