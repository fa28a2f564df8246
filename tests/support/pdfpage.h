#pragma once

#include <QImage>
#include <QString>

// The first page of the PDF file at path as an image at dpi dots per inch,
// on white; null when it cannot be read.
QImage renderPdfPage(const QString& path, double dpi);
