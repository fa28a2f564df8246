#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

// One thing a page draws, in database units, before it enters a drawing:
// the passes over the optional-content groups compare these.
struct PdfPezzo
{
    enum Tipo { Linea, Polilinea, Spline, Tratteggio, Contorno, Testo, Immagine };
    Tipo tipo = Linea;
    // The vertices; a spline's four control points; an image's origin
    // (lower-left) and the ends of its width and height vectors.
    std::vector<QPointF> punti;
    // A hatch's loops.
    std::vector<std::vector<QPointF>> anelli;
    bool chiuso = false;
    QColor colore;
    // Hundredths of a millimetre, or -1 for the layer's.
    int spessore = -1;
    QString testo;
    QString famiglia;
    double altezza = 0;
    double rotazione = 0;
    QImage immagine;
    // Equal for the same thing drawn in two passes.
    QString firma() const;
};
