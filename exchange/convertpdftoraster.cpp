#include "exchange/convertpdftoraster.h"

#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QDir>

#include <poppler-qt5.h>

#include "core/tracce.h"
#include "core/utility.h"

QImage convertPdfToRaster(const QString& path, quint16 activePage, quint16 dpi, QString* why)
{
    if (why)
        why->clear();
    if (dpi == 0)
        return QImage();
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    if (!document) {
        qCDebug(lcTraccia) << "PDF not read:" << path;
        return QImage();
    }
    if (document->isLocked()) {
        if (why)
            *why = QCoreApplication::translate("convertPdfToRaster", "Il PDF %1 è protetto da password")
                       .arg(QDir::toNativeSeparators(path));
        return QImage();
    }
    const int pages = document->numPages();
    if (pages < 1)
        return QImage();
    const int index = activePage >= 1 && activePage <= pages ? activePage - 1 : 0;
    const std::unique_ptr<Poppler::Page> page(document->page(index));
    if (!page)
        return QImage();
    // A large sheet at a fine resolution would take gigabytes: asked before
    // a single pixel is made.
    const QSizeF points = page->pageSizeF();
    const double width = std::ceil(points.width() * dpi / 72.0);
    const double height = std::ceil(points.height() * dpi / 72.0);
    if (!(width * height <= utility::kMaxPixelImmagine)) {
        if (why)
            *why = QCoreApplication::translate("convertPdfToRaster",
                                               "La pagina %1 a %2 dpi sarebbe di %3 x %4 pixel: troppo grande")
                       .arg(index + 1)
                       .arg(dpi)
                       .arg(width, 0, 'f', 0)
                       .arg(height, 0, 'f', 0);
        return QImage();
    }
    document->setPaperColor(Qt::white);
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    QImage image = page->renderToImage(dpi, dpi);
    if (image.isNull())
        return QImage();
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}
