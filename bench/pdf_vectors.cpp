// The wait of "Converti PDF ...", from the file chosen to the first paint of
// the plan that shows the imported drawing: pages of 10^4 and 10^5 paths,
// each in a fresh process. The reference, in a fresh process too, is the
// same page rendered by poppler at 150 dpi, as the picture import does it.
// The time per path tells whether the import stays linear.
//
//   bench_pdf_vectors [runs]

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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

double una(const QString& kind, const QString& path)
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
    // The options taken as they come.
    ModalWatch watch(DialogImportPdfOptions::staticMetaObject, [](QDialog* d) { d->accept(); });
    QElapsedTimer clock;
    clock.start();
    ConvertiPdf(&w, path);
    w.view()->viewport()->repaint();
    return watch.shown() == 1 ? clock.nsecsElapsed() / 1e6 : -1;
}

double inProcessoNuovo(const QString& kind, const QString& path, int runs)
{
    return medianInFreshProcess({QStringLiteral("--una"), kind, path}, runs);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--una") {
        BenchHome home;
        QApplication app(argc, argv);
        std::printf("%.3f\n", una(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
        std::fflush(stdout);
        home.leaveNow();
    }
    BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    std::printf("PDF to vectors, file chosen to first paint, medians of %d fresh processes;\n"
                "reference: poppler's render of the same page at 150 dpi in a fresh process\n",
                runs);
    std::printf("%-14s %10s %10s %7s %12s\n", "page", "import ms", "render ms", "ratio", "us per path");
    for (int paths : {10000, 100000}) {
        const QString pdf = home.path() + QStringLiteral("/tratti_%1.pdf").arg(paths);
        if (!scriviPdf(pdf, paths)) {
            std::printf("cannot write the page\n");
            return 1;
        }
        const double import = inProcessoNuovo(QStringLiteral("import"), pdf, runs);
        const double bare = inProcessoNuovo(QStringLiteral("bare"), pdf, runs);
        std::printf("%-14s %10.1f %10.1f %7.2f %12.2f\n", qPrintable(QStringLiteral("%1 paths").arg(paths)), import,
                    bare, bare > 0 ? import / bare : 0.0, import * 1000.0 / paths);
    }
    return 0;
}
