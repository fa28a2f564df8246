// Time and memory of Updater's signature check on update archives of 1, 10
// and 100 MiB, as Updater meets them: a signed archive on disk verified in
// a fresh process. The reference is a plain read of the same file in the
// same blocks, so the ratio shows what the signature adds; the peak memory
// beside the process's start shows that it stays flat.
//
//   bench_updater_verify [MiB...]   (default 1 10 100)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <cmath>

#include "updater/firmaarchivio.h"
#include "updater/scrittorezip.h"

namespace {

long piccoKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// In the child: the check, then the plain read, each timed, and the peak
// memory before and after the check.
int misura(const QString& archive, const QString& keyFile)
{
    const long before = piccoKiB();
    QElapsedTimer timer;
    timer.start();
    const QString refused = FirmaArchivio::verificaFile(archive, keyFile);
    const double check = timer.nsecsElapsed() / 1e6;
    const long after = piccoKiB();
    timer.restart();
    QFile f(archive);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    qint64 total = 0;
    while (true) {
        const QByteArray block = f.read(FirmaArchivio::kBlocco);
        if (block.isEmpty())
            break;
        total += block.size();
    }
    const double read = timer.nsecsElapsed() / 1e6;
    QTextStream(stdout) << check << ' ' << read << ' ' << before << ' ' << after << ' ' << total << ' '
                        << (refused.isEmpty() ? "ok" : "refused") << '\n';
    return refused.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--misura"))
        return misura(args[2], args[3]);
    QList<int> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes << qMax(1, args[i].toInt());
    if (sizes.isEmpty())
        sizes = {1, 10, 100};

    QTemporaryDir dir;
    QByteArray publicKey, secretKey;
    const QString keyFile = dir.filePath(QStringLiteral("aggiornamento.pub"));
    if (!FirmaArchivio::creaChiavi(&publicKey, &secretKey) || !FirmaArchivio::scriviChiave(keyFile, publicKey))
        return 1;
    QTextStream out(stdout);
    out << "signature check of a signed update archive in a fresh process; reference: a plain read in the same "
           "blocks\n";
    QList<double> perMiB;
    for (int mib : sizes) {
        const QString archive = dir.filePath(QStringLiteral("a%1.zip").arg(mib));
        {
            ScrittoreZip zip;
            QByteArray body(mib << 20, '\0');
            for (int i = 0; i < body.size(); i += 4096)
                body[i] = char(i >> 12);
            zip.aggiungi(QStringLiteral("lib/libgrande.so"), body);
            if (!zip.scrivi(archive) || !FirmaArchivio::firma(archive, secretKey, nullptr))
                return 1;
        }
        double check = 0, read = 0;
        long before = 0, after = 0;
        const int runs = 3;
        QList<double> checks, reads;
        for (int r = 0; r < runs; ++r) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--misura"), archive, keyFile});
            if (!child.waitForFinished(600000) || child.exitCode() != 0) {
                out << mib << " MiB: the check failed\n";
                return 1;
            }
            const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            checks << f.value(0).toDouble();
            reads << f.value(1).toDouble();
            before = qMax(before, f.value(2).toLong());
            after = qMax(after, f.value(3).toLong());
        }
        std::sort(checks.begin(), checks.end());
        std::sort(reads.begin(), reads.end());
        check = checks.at(runs / 2);
        read = reads.at(runs / 2);
        perMiB << check / mib;
        out << mib << " MiB: check " << check << " ms (" << check / mib << " ms/MiB), plain read " << read
            << " ms, ratio " << (read > 0 ? check / read : 0) << "; peak memory " << after << " KiB against "
            << before << " KiB at the start (+" << (after - before) << " KiB)\n";
        QFile::remove(archive);
    }
    if (sizes.size() > 1) {
        const double e = std::log(perMiB.last() * sizes.last() / (perMiB.first() * sizes.first()))
                         / std::log(double(sizes.last()) / sizes.first());
        out << "growth exponent " << sizes.first() << " -> " << sizes.last() << " MiB: " << e << '\n';
    }
    return 0;
}
