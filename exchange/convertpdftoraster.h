#pragma once

#include <QImage>
#include <QString>

// Page activePage (from 1; past the last, page 1) of the PDF file at path,
// rendered in memory at dpi dots per inch on opaque white, with its dots per
// metre set from dpi. Null on any failure; then, when why is given, it holds
// the user's reason for a protected file or a page too large to render, and
// stays empty for a file that cannot be read.
QImage convertPdfToRaster(const QString& path, quint16 activePage, quint16 dpi, QString* why = nullptr);
