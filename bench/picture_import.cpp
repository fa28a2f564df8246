// The wait of a picture import, from the file chosen to the first paint of
// the plan that shows it: a 6000 x 4000 PNG, and an A4 PDF page at 150, 300
// and 600 dpi, each in a fresh process. The reference, in a fresh process
// too, is the bare decode: QImage::load of the PNG, poppler's render of the
// page at the same resolution and with the same antialiasing.
//
//   bench_picture_import [runs]

#include <cstdio>
#include <memory>
#include <vector>

#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

#include <poppler-qt5.h>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/mymarkergraphicitem.h"
#include "exchange/convertpdftoraster.h"
#include "scene/graphicsview.h"
#include "support/benchsupport.h"

namespace {

bool scriviPng(const QString& path)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int x = 0; x < image.width(); x += 37)
        p.drawLine(x, 0, x, image.height());
    for (int i = 0; i < 400; ++i)
        p.fillRect((i * 173) % 6000, (i * 211) % 4000, 90, 60, QColor::fromHsv((i * 37) % 360, 80, 200));
    p.end();
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    return image.save(path);
}

// A plan on an A4 sheet: a grid of walls and some text.
bool scriviPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    const int w = writer.width();
    const int h = writer.height();
    p.fillRect(0, 0, w, h, Qt::white);
    p.setPen(QPen(Qt::black, 20));
    for (int i = 1; i < 20; ++i) {
        p.drawLine(i * w / 20, 0, i * w / 20, h);
        p.drawLine(0, i * h / 20, w, i * h / 20);
    }
    p.setFont(QFont(QStringLiteral("Sans"), 12));
    for (int i = 0; i < 40; ++i)
        p.drawText(QPointF((i * 977) % w, (i * 613) % h + 200), QStringLiteral("Vano %1").arg(i));
    return p.end();
}

// One run in this process: the milliseconds of kind ("png", "pdf", "bare
// png", "bare pdf") on the file.
double una(const QString& kind, const QString& path, int dpi)
{
    if (kind == QLatin1String("bare png")) {
        QElapsedTimer clock;
        clock.start();
        QImage image;
        image.load(path);
        return image.isNull() ? -1 : clock.nsecsElapsed() / 1e6;
    }
    if (kind == QLatin1String("bare pdf")) {
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
        if (!document)
            return -1;
        // Rendered as the import renders it.
        document->setPaperColor(Qt::white);
        document->setRenderHint(Poppler::Document::Antialiasing, true);
        document->setRenderHint(Poppler::Document::TextAntialiasing, true);
        const std::unique_ptr<Poppler::Page> page(document->page(0));
        const QImage image = page ? page->renderToImage(dpi, dpi) : QImage();
        return image.isNull() ? -1 : clock.nsecsElapsed() / 1e6;
    }
    MainWindow w;
    w.show();
    settle();
    QElapsedTimer clock;
    clock.start();
    // What the command does once the options are answered.
    if (kind == QLatin1String("png")) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        w.piazzaImmagineImportata(image, 150 / 2.54, 150 / 2.54, 100, w.puntoOrigine()->scenePos(), path);
    } else {
        QImage image = convertPdfToRaster(path, 1, quint16(dpi));
        utility::setTransparentColor(image, Qt::white);
        w.piazzaImmagineImportata(image, image.dotsPerMeterX() / 100.0, image.dotsPerMeterY() / 100.0, 100,
                                  w.puntoOrigine()->scenePos(), path);
    }
    w.view()->viewport()->repaint();
    return clock.nsecsElapsed() / 1e6;
}

double inProcessoNuovo(const QString& kind, const QString& path, int dpi, int runs)
{
    return medianInFreshProcess({QStringLiteral("--una"), kind, path, QString::number(dpi)}, runs);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "--una") {
        BenchHome home;
        QApplication app(argc, argv);
        std::printf("%.3f\n", una(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                  QByteArray(argv[4]).toInt()));
        // Out before the quick exit, which flushes nothing.
        std::fflush(stdout);
        home.leaveNow();
    }
    BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const QString png = home.path() + QStringLiteral("/scan.png");
    const QString pdf = home.path() + QStringLiteral("/pianta.pdf");
    if (!scriviPng(png) || !scriviPdf(pdf)) {
        std::printf("cannot write the files\n");
        return 1;
    }
    std::printf("picture import, file chosen to first paint, medians of %d fresh processes;\n"
                "reference: the bare decode (QImage::load, poppler's render) in a fresh process\n",
                runs);
    std::printf("%-22s %10s %10s %7s\n", "file", "import ms", "bare ms", "ratio");
    struct Caso
    {
        const char* name;
        QString kind;
        QString bare;
        QString path;
        int dpi;
    };
    const std::vector<Caso> cases{
        {"PNG 6000 x 4000", QStringLiteral("png"), QStringLiteral("bare png"), png, 0},
        {"PDF A4 at 150 dpi", QStringLiteral("pdf"), QStringLiteral("bare pdf"), pdf, 150},
        {"PDF A4 at 300 dpi", QStringLiteral("pdf"), QStringLiteral("bare pdf"), pdf, 300},
        {"PDF A4 at 600 dpi", QStringLiteral("pdf"), QStringLiteral("bare pdf"), pdf, 600},
    };
    for (const Caso& c : cases) {
        const double import = inProcessoNuovo(c.kind, c.path, c.dpi, runs);
        const double bare = inProcessoNuovo(c.bare, c.path, c.dpi, runs);
        std::printf("%-22s %10.1f %10.1f %7.2f\n", c.name, import, bare, bare > 0 ? import / bare : 0.0);
    }
    return 0;
}
