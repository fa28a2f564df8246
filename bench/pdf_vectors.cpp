// The wait of "Converti PDF ...", from the file chosen to the first paint of
// the plan that shows the imported drawing, and the process's peak memory:
// pages of 10^4 and 10^5 paths, and the dense survey sheets of 50,000 and
// 80,000 short strokes (the first the most the import took before its bound
// came from the memory), each in a fresh process, every message box
// answered (no to a question) and counted: none is expected. The
// reference, in a fresh process too, is the same page rendered by poppler
// at 150 dpi, as the picture import does it. The time per path tells
// whether the import stays linear.
//
//   bench_pdf_vectors [runs]

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>

#include <poppler-qt5.h>

#include "Dialog/dialogimportpdfoptions.h"
#include "app/convertipdf.h"
#include "app/mainwindow.h"
#include "modalwatch.h"
#include "scene/graphicsview.h"
#include "support/benchsupport.h"

namespace {

// A plan-like page: short strokes of a few colours on an A3 sheet.
bool scriviPdf(const QString& path, int paths)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    const double w = writer.width();
    const double h = writer.height();
    const int side = int(std::ceil(std::sqrt(double(paths))));
    for (int i = 0; i < paths; ++i) {
        const double x = (i % side + 0.1) * w / side;
        const double y = (i / side + 0.1) * h / side;
        p.setPen(QPen(QColor::fromHsv((i * 37) % 360, 200, 150), 0.5));
        p.drawLine(QPointF(x, y), QPointF(x + 0.7 * w / side, y + 0.5 * h / side));
    }
    return p.end();
}

double una(const QString& kind, const QString& path, int& messaggi)
{
    if (kind == QLatin1String("bare")) {
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
        if (!document)
            return -1;
        document->setPaperColor(Qt::white);
        document->setRenderHint(Poppler::Document::Antialiasing, true);
        document->setRenderHint(Poppler::Document::TextAntialiasing, true);
        const std::unique_ptr<Poppler::Page> page(document->page(0));
        const QImage image = page ? page->renderToImage(150, 150) : QImage();
        return image.isNull() ? -1 : clock.nsecsElapsed() / 1e6;
    }
    MainWindow w;
    w.show();
    settle();
    // The options taken as they come, and every box answered.
    ModalWatch watch(DialogImportPdfOptions::staticMetaObject, [](QDialog* d) { d->accept(); });
    ModalWatch boxes(
        QMessageBox::staticMetaObject,
        [](QDialog* d) {
            // No to a question: past the memory free it would push the
            // machine's other work out.
            auto* box = static_cast<QMessageBox*>(d);
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        },
        true);
    QElapsedTimer clock;
    clock.start();
    ConvertiPdf(&w, path);
    w.view()->viewport()->repaint();
    messaggi = boxes.shown();
    return watch.shown() == 1 ? clock.nsecsElapsed() / 1e6 : -1;
}

struct Misura
{
    double ms = 0;
    qint64 piccoKiB = 0;
    int messaggi = 0;
};

// The medians of runs fresh processes, the most boxes any met.
Misura inProcessoNuovo(const QString& kind, const QString& path, int runs)
{
    std::vector<double> times, peaks;
    Misura m;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--una"), kind, path});
        child.waitForFinished(-1);
        const QList<QByteArray> w = child.readAllStandardOutput().trimmed().split(' ');
        times.push_back(w.value(0).toDouble());
        peaks.push_back(w.value(1).toDouble());
        m.messaggi = std::max(m.messaggi, w.value(2).toInt());
    }
    m.ms = median(times);
    m.piccoKiB = qint64(median(peaks));
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--una") {
        BenchHome home;
        QApplication app(argc, argv);
        int messaggi = 0;
        const double ms = una(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), messaggi);
        std::printf("%.3f %lld %d\n", ms, static_cast<long long>(peakKiB()), messaggi);
        std::fflush(stdout);
        home.leaveNow();
    }
    BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    std::printf("PDF to vectors, file chosen to first paint, medians of %d fresh processes;\n"
                "reference: poppler's render of the same page at 150 dpi in a fresh process\n",
                runs);
    std::printf("%-14s %10s %9s %6s %10s %9s %7s %12s\n", "page", "import ms", "peak MB", "boxes",
                "render ms", "peak MB", "ratio", "us per path");
    for (int paths : {10000, 50000, 80000, 100000}) {
        const QString pdf = home.path() + QStringLiteral("/tratti_%1.pdf").arg(paths);
        if (!scriviPdf(pdf, paths)) {
            std::printf("cannot write the page\n");
            return 1;
        }
        const Misura import = inProcessoNuovo(QStringLiteral("import"), pdf, runs);
        const Misura bare = inProcessoNuovo(QStringLiteral("bare"), pdf, runs);
        std::printf("%-14s %10.1f %9.0f %6d %10.1f %9.0f %7.2f %12.2f\n",
                    qPrintable(QStringLiteral("%1 paths").arg(paths)), import.ms, import.piccoKiB / 1024.0,
                    import.messaggi, bare.ms, bare.piccoKiB / 1024.0, bare.ms > 0 ? import.ms / bare.ms : 0.0,
                    import.ms * 1000.0 / paths);
    }
    return 0;
}
