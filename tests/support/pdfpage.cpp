#include "pdfpage.h"

#include <memory>

#include <poppler-qt5.h>

QImage renderPdfPage(const QString& path, double dpi)
{
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    if (!document || document->isLocked() || document->numPages() < 1)
        return QImage();
    document->setPaperColor(Qt::white);
    const std::unique_ptr<Poppler::Page> page(document->page(0));
    if (!page)
        return QImage();
    return page->renderToImage(dpi, dpi);
}
