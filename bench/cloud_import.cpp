// Time and peak memory of reading the point files of a cloud import: text
// lists and LAS files of 10^6 and 10^7 points spread over a 1 km square,
// each read in a fresh process as the import reads it (into one part). The
// reference is a plain read of the same bytes in the same kind of process:
// text line by line, LAS in large blocks. The whole command (the options
// answered once the file is chosen, the reading, thinning, fitting and the
// cloud's first paint in the plan) is set against the readers alone.
//
//   bench_cloud_import [txt|las] [sizes...]   (default both kinds, 1000000 10000000)
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Dialog/dialogimportazionecloud.h"
#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "scene/graphicsview.h"
#include "filedialoganswer.h"
#include "modalwatch.h"
#include "testfloor.h"
#include "exchange/letturanuvola.h"
#include "scrittorelas.h"
#include "support/benchsupport.h"

namespace {

constexpr int kRuns = 3;

// A pseudo-random walk over the square, the same for every run.
struct Punti
{
    quint64 state = 0x9e3779b97f4a7c15ull;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state % 100000000ull) / 1000.0;
    }
};

bool scriviTesto(const QString& path, qint64 n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Punti p;
    QByteArray block;
    char line[128];
    for (qint64 i = 0; i < n; ++i) {
        const int len = std::snprintf(line, sizeof line, "%.3f %.3f %.3f %d %d %d\n", p.next(), p.next(),
                                      p.next() / 1000.0, int(i % 256), int((i / 7) % 256), 128);
        block.append(line, len);
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

bool scriviLas(const QString& path, qint64 n)
{
    ScrittoreLas las;
    las.formato = 2;
    las.scala[0] = las.scala[1] = las.scala[2] = 0.001;
    Punti p;
    las.punti.reserve(int(n));
    for (qint64 i = 0; i < n; ++i)
        las.punti.append({p.next(), p.next(), p.next() / 1000.0, quint16(i * 13), quint16(i * 7), 40000});
    return las.scrivi(path);
}

// The whole command in a window of this process, from the file chosen to
// the cloud's first paint: milliseconds, peak KiB and the points kept.
int comandoUno(const QString& path)
{
    auto* w = new MainWindow;
    clearStartupFloors(w);
    CTipoLucRec* floor = addActiveTestFloor(w);
    w->resize(1200, 900);
    w->show();
    QCoreApplication::processEvents();
    const qint64 before = peakKiB();
    QElapsedTimer clock;
    ModalWatch options(DialogImportazioneCloud::staticMetaObject, [&clock](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(2);
        clock.start();
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    FileDialogAnswer files(path);
    w->findChild<QAction*>(QStringLiteral("actionNuvola_di_Punti"))->trigger();
    w->view()->viewport()->repaint();
    const qint64 ms = clock.isValid() ? clock.elapsed() : -1;
    qint64 kept = 0;
    for (QGraphicsItem* child : floor->childItems())
        if (auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(child))
            kept += qint64(cloud->numeroPunti64());
    std::printf("%lld %lld %lld\n", static_cast<long long>(ms), static_cast<long long>(peakKiB() - before),
                static_cast<long long>(kept));
    std::fflush(stdout);
    // The window is left to the process's end: its teardown is not timed.
    std::_Exit(0);
}

// One read in this process: milliseconds, peak KiB and the points kept.
int leggiUna(const QString& mode, const QString& path)
{
    const qint64 before = peakKiB();
    QElapsedTimer clock;
    clock.start();
    qint64 kept = 0;
    if (mode == QLatin1String("lettore")) {
        RAzEDPointcloud part;
        LetturaNuvola::Opzioni opzioni;
        opzioni.fattore = 100;
        opzioni.centra = true;
        LetturaNuvola::Centro centro;
        qint64 inseriti = 0;
        LetturaNuvola::leggi(path, opzioni, centro, part, inseriti, nullptr);
        kept = qint64(part.size());
    } else if (path.endsWith(QLatin1String(".las"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QByteArray block;
        while (!(block = file.read(1 << 20)).isEmpty())
            kept += block.size();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return 1;
        QTextStream in(&file);
        QString line;
        while (in.readLineInto(&line))
            ++kept;
    }
    const qint64 ms = clock.elapsed();
    std::printf("%lld %lld %lld\n", static_cast<long long>(ms), static_cast<long long>(peakKiB() - before),
                static_cast<long long>(kept));
    return 0;
}

struct Misura
{
    double ms = 0;
    double kib = 0;
};

Misura misura(const QString& mode, const QString& path)
{
    std::vector<double> times, peaks;
    for (int run = 0; run < kRuns; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--una"), mode, path});
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        times.push_back(fields.value(0).toDouble());
        peaks.push_back(fields.value(1).toDouble());
    }
    return {median(times), median(peaks)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--una") {
        BenchHome home;
        if (QByteArray(argv[2]) == "comando") {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            return comandoUno(QString::fromLocal8Bit(argv[3]));
        }
        QCoreApplication app(argc, argv);
        return leggiUna(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    BenchHome home;
    QCoreApplication app(argc, argv);
    std::vector<qint64> sizes;
    QStringList kinds{QStringLiteral("txt"), QStringLiteral("las")};
    for (int i = 1; i < argc; ++i) {
        if (kinds.contains(QString::fromLatin1(argv[i])))
            kinds = QStringList{QString::fromLatin1(argv[i])};
        else
            sizes.push_back(QByteArray(argv[i]).toLongLong());
    }
    if (sizes.empty())
        sizes = {1000000, 10000000};
    std::printf("cloud import, medians of %d fresh processes; reference: a plain read of the same bytes\n", kRuns);
    std::printf("%-5s %10s %10s %9s %10s %7s %10s %10s %9s %9s\n", "file", "points", "read ms", "ns/point",
                "plain ms", "ratio", "peak B/pt", "cmd ms", "cmd ns/pt", "cmd/read");
    struct Riga
    {
        QString kind;
        double n, ms, comando;
    };
    std::vector<Riga> rows;
    for (qint64 n : sizes) {
        for (const QString& kind : qAsConst(kinds)) {
            const QString path = home.path() + QStringLiteral("/punti_%1.%2").arg(n).arg(kind);
            if (!(kind == QLatin1String("txt") ? scriviTesto(path, n) : scriviLas(path, n))) {
                std::printf("cannot write %s\n", qPrintable(path));
                return 1;
            }
            const Misura reader = misura(QStringLiteral("lettore"), path);
            const Misura plain = misura(QStringLiteral("semplice"), path);
            const Misura command = misura(QStringLiteral("comando"), path);
            std::printf("%-5s %10lld %10.0f %9.1f %10.0f %7.2f %10.1f %10.0f %9.1f %9.2f\n", qPrintable(kind),
                        static_cast<long long>(n), reader.ms, reader.ms * 1e6 / double(n), plain.ms,
                        reader.ms / qMax(1.0, plain.ms), reader.kib * 1024 / double(n), command.ms,
                        command.ms * 1e6 / double(n), command.ms / qMax(1.0, reader.ms));
            std::fflush(stdout);
            rows.push_back({kind, double(n), reader.ms, command.ms});
            // Kept when asked, for a profiler's run of one mode.
            if (qEnvironmentVariableIsEmpty("VELTOCAD_BENCH_KEEP"))
                QFile::remove(path);
            else
                QFile::rename(path, QString::fromLocal8Bit(qgetenv("VELTOCAD_BENCH_KEEP")) + QFileInfo(path).fileName());
        }
    }
    for (const QString& kind : {QStringLiteral("txt"), QStringLiteral("las")}) {
        std::vector<Riga> mine;
        for (const Riga& r : rows)
            if (r.kind == kind)
                mine.push_back(r);
        if (mine.size() >= 2) {
            const double span = std::log(mine.back().n / mine.front().n);
            std::printf("%s growth exponent: reader %.2f, command %.2f\n", qPrintable(kind),
                        std::log(mine.back().ms / mine.front().ms) / span,
                        std::log(mine.back().comando / mine.front().comando) / span);
        }
    }
    std::fflush(stdout);
    home.leaveNow();
}
