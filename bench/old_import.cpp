// Time of the old-document reader per record as the file grows: one floor
// of 10,000 wall pieces joined in pairs across 5,000 windows, and 50,000
// segments, at 1x, 2x and 4x. Each size is read five times into a fresh document with no window;
// the median is reported, with the progress reports the read made. Then
// the material table alone: 1,000 materials at 1x sharing ten names, each
// name made unique.
//
//   bench_old_import [scale ...]      default 1 2 4

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

#include "documentoprova.h"
#include "io/binaryinterpretsfile.h"
#include "io/letturadocumento.h"
#include "mvltdocumento.h"
#include "testenvironment.h"

namespace {

QByteArray documento(int scale)
{
    MvltDocumento doc;
    MvltDocumento::Piano floor;
    // Runs of two wall pieces with a window between, a hundred to a row.
    for (int r = 0; r < 5000 * scale; ++r) {
        const double x = (r % 100) * 1000;
        const double v = -(r / 100) * 500.0;
        floor.muri << MvltDocumento::Muro::lungoX(x, x + 200, 30, v)
                   << MvltDocumento::Muro::lungoX(x + 290, x + 500, 30, v);
        MvltDocumento::Apertura window;
        window.asse[0] = window.asse[2] = v;
        window.asse[1] = x + 200;
        window.asse[3] = x + 290;
        floor.aperture << window;
    }
    floor.segmenti.resize(50000 * scale);
    for (int i = 0; i < floor.segmenti.size(); ++i) {
        floor.segmenti[i].v1 = i % 1000;
        floor.segmenti[i].h1 = i / 1000;
    }
    doc.piani = {floor};
    return doc.bytes();
}

// Ten names, each held by a tenth of the materials.
QByteArray documentoMateriali(int scale)
{
    MvltDocumento doc;
    doc.piani = {MvltDocumento::Piano()};
    doc.materiali.resize(1000 * scale);
    for (int i = 0; i < doc.materiali.size(); ++i)
        doc.materiali[i].nome = "Mattone " + QByteArray::number(i % 10);
    return doc.bytes();
}

// The median of five reads, in ns; -1 when a read fails.
qint64 tempoLettura(QByteArray& bytes, int& reports)
{
    QVector<qint64> times;
    for (int run = 0; run < 5; ++run) {
        DocumentoProva document;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LetturaDocumento lettura;
        reports = 0;
        lettura.avanzamento = [&reports](const QString&) { ++reports; };
        BinaryInterpretsFile reader(&document, &buffer, QStringLiteral("bench.mvlt"));
        reader.setLettura(&lettura);
        QElapsedTimer clock;
        clock.start();
        if (!reader.leggiTutto(false))
            return -1;
        times << clock.nsecsElapsed();
    }
    std::sort(times.begin(), times.end());
    return times.at(2);
}

} // namespace

int main(int argc, char** argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    QList<int> scales;
    for (int i = 1; i < argc; ++i)
        scales << QString::fromLocal8Bit(argv[i]).toInt();
    if (scales.isEmpty())
        scales = {1, 2, 4};
    QTextStream out(stdout);
    for (int scale : scales) {
        DocumentoProva document;
        QByteArray bytes = documento(scale);
        const qint64 records = 65000LL * scale;
        QVector<qint64> times;
        int reports = 0;
        for (int run = 0; run < 5; ++run) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            LetturaDocumento lettura;
            reports = 0;
            lettura.avanzamento = [&reports](const QString&) { ++reports; };
            BinaryInterpretsFile reader(&document, &buffer, QStringLiteral("bench.mvlt"));
            reader.setLettura(&lettura);
            QElapsedTimer clock;
            clock.start();
            if (!reader.leggiTutto(false))
                return 1;
            times << clock.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        const qint64 median = times.at(2);
        out << QStringLiteral("%1x: %2 records, %3 MB: read %4 ms, %5 us/record, %6 progress reports\n")
                   .arg(scale)
                   .arg(records)
                   .arg(bytes.size() / 1e6, 0, 'f', 1)
                   .arg(median / 1e6, 0, 'f', 1)
                   .arg(median / 1e3 / records, 0, 'f', 3)
                   .arg(reports);
        out.flush();
    }
    for (int scale : scales) {
        QByteArray bytes = documentoMateriali(scale);
        const qint64 records = 1000LL * scale;
        int reports = 0;
        const qint64 median = tempoLettura(bytes, reports);
        if (median < 0)
            return 1;
        out << QStringLiteral("materials %1x: %2 materials, ten names: read %3 ms, %4 us/material\n")
                   .arg(scale)
                   .arg(records)
                   .arg(median / 1e6, 0, 'f', 1)
                   .arg(median / 1e3 / records, 0, 'f', 3);
        out.flush();
    }
    return 0;
}
