#pragma once

#include <QRectF>
#include <QSizeF>
#include <QVector>

// One printer page of a sheet: its number counted row by row from 1 and the
// part of the sheet scene it shows.
struct PaginaTassello
{
    int numero = 0;
    int riga = 0;
    int colonna = 0;
    QRectF sorgente;
};

// The printer pages a sheet is cut into.
struct Tassellatura
{
    int colonne = 0;
    int righe = 0;
    // Where each page's tile goes on the page, device pixels.
    QRectF bersaglio;
    // The pages of the range, in print order.
    QVector<PaginaTassello> pagine;
};

// The pages of sheet (sheet-scene rectangle) on printable pages of
// stampabile inches at risoluzione dots per inch, the scene having dpi units
// an inch; da and a are the print range (0 for none set).
Tassellatura tassellaPagine(const QRectF& foglio, const QSizeF& stampabile, double risoluzione, double dpi, int da,
                            int a);
