// Time and memory of the point-list import, per line, as the list grows:
// each count is imported into a fresh window of a process of its own (the
// memory a finished run frees would hide the next run's). Reported per
// line: the whole import (reading, the points on the floor, the undo step)
// and, for reference, the line reader alone on the same text.
//
//   bench_xyz_import [lines ...]      default 100000 1000000

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "core/letturaxyz.h"
#include "support/benchsupport.h"

namespace {

// A survey in metres: points on a 1 km grid with a terrain height.
bool scriviLista(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    const int side = 1000;
    for (int i = 0; i < lines; ++i) {
        const double x = (i % side) * 1.0;
        const double y = (i / side) * 1.0;
        out << QString::number(x, 'f', 3) << ',' << QString::number(y, 'f', 3) << ','
            << QString::number(100 + (i % 97) * 0.25, 'f', 3) << '\n';
    }
    return out.status() == QTextStream::Ok;
}

int una(const BenchHome& home, int lines)
{
    QTextStream out(stdout);
    const QString path = home.path() + QStringLiteral("/punti.xyz");
    if (!scriviLista(path, lines))
        return 1;
    tFormatoXYZ formato;
    formato.indexSeparatore = 1;
    formato.separatore = QLatin1Char(',');

    // The reader alone.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    QTextStream in(&file);
    QString line;
    LetturaXYZ::PuntoXYZ p;
    double sum = 0;
    QElapsedTimer clock;
    clock.start();
    while (in.readLineInto(&line)) {
        if (LetturaXYZ::leggiRiga(line, formato, 100.0, p) == LetturaXYZ::Punto)
            sum += p.z;
    }
    const qint64 reader = clock.nsecsElapsed();
    file.close();

    MainWindow w;
    QCoreApplication::sendPostedEvents();
    const qint64 before = residentKiB();
    clock.restart();
    const LetturaXYZ::Conteggio conto = w.importaFileXYZ(path, formato, LetturaXYZ::kMetri);
    const qint64 import = clock.nsecsElapsed();
    const qint64 after = residentKiB();
    if (conto.punti != lines || sum <= 0)
        return 1;
    out << QStringLiteral(
               "%1 lines: import %2 s, %3 us/line, %4 bytes/line; reader alone %5 us/line; undo steps %6\n")
               .arg(lines)
               .arg(import / 1e9, 0, 'f', 2)
               .arg(import / 1e3 / lines, 0, 'f', 2)
               .arg((after - before) * 1024.0 / lines, 0, 'f', 0)
               .arg(reader / 1e3 / lines, 0, 'f', 3)
               .arg(w.undoStack->count());
    out.flush();
    // The process ends here: tearing down a million points is not measured.
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("--una"))
        return una(home, args.at(1).toInt());
    if (args.isEmpty())
        args = QStringList{QStringLiteral("100000"), QStringLiteral("1000000")};
    for (const QString& count : qAsConst(args)) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(app.applicationFilePath(), {QStringLiteral("--una"), count});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
    }
    return 0;
}
