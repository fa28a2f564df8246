#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Test PDFs, made with the toolkit's own writer: every page white, page i
// (from 1) with a black square of a tenth of the page at (i / 10, 1 / 10)
// of its width and height, and page 1 also a near-white (250, 250, 250)
// square at (6 / 10, 6 / 10).
QByteArray pdfDiProva(int pages, QSizeF millimetres = QSizeF(50, 40));
bool scriviPdfDiProva(const QString& path, int pages, QSizeF millimetres = QSizeF(50, 40));

// Where the squares of pdfDiProva lie, as fractions of the page.
QRectF quadratoNero(int page);
QRectF quadratoQuasiBianco();
inline QColor quasiBianco()
{
    return QColor(250, 250, 250);
}

// A one-page PDF that only a password opens: its security dictionary
// refuses the empty password.
QByteArray pdfProtetto();
