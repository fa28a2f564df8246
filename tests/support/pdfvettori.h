#pragma once

#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

// PDF pages of vector content for the PDF-to-drawing import. Coordinates
// are PDF points from the page's lower-left corner (y up).
namespace PdfVettori {
// A page of 300 x 300 points written by the toolkit's PDF writer: the line,
// the red square, the Bézier, the text and the picture below.
QByteArray paginaCompleta();
QLineF linea();                 // 72 points long, black
QRectF quadratoRosso();         // filled red
QList<QPointF> bezier();        // start, two controls, end; blue
QPointF testoAt();              // baseline start of "Città"
inline double altezzaTesto() { return 20; }
QRectF immagineRect();          // an 8 x 4 green picture
inline QColor coloreImmagine() { return QColor(0, 160, 0); }

// Written by hand: objects numbered from 1, the catalogue first; trailer
// entries beside /Size and /Root; version in the header line.
QByteArray aMano(const QList<QByteArray>& objects, const QByteArray& trailer = QByteArray(),
                 const QByteArray& version = QByteArrayLiteral("1.5"));
// A line of its own, one in group "Muri" (on) and one in "Arredi" (off).
QByteArray dueLivelli();
QLineF lineaBase();
QLineF lineaMuri();
QLineF lineaArredi();
// Each kind (line, red fill, curve, "Città" in Helvetica, a 2 x 2 picture)
// once in group "Muri" (on) and once in "Arredi" (off).
QByteArray ogniTipoDueLivelli();
// A 200 x 200 page clipped to (50, 50)-(150, 150): a line across at
// y = 100, a square (0, 0)-(100, 100) filled, "x" at (10, 60), a 4 x 4
// picture over the whole page; and outside the clip, a line from (-50, 10)
// to (100, 10) that leaves the page.
QByteArray ritagliata();
// An axial shading from red to blue over (20, 20)-(120, 120).
QByteArray sfumata();
// A line of the page itself and a form field whose appearance is a line.
QByteArray conWidget();
// A page that draws nothing.
QByteArray paginaVuota();
// The two-group page with every cross-reference offset wrong.
QByteArray xrefRotta();
// No PDF at all past its header.
QByteArray danneggiato();
// A page of kib KiB of numbers and no operator: poppler reads each number
// past its operand stack as a fault of its own.
QByteArray paginaDiNumeri(int kib);
// A page of forms each drawn inside the one before it, livelli of them,
// each stroking one line of its own (form k at y = k); each form draws the
// next volte times, so that the page draws volte^(livelli-1) of the last.
QByteArray moduliAnnidati(int livelli, int volte = 1);
}
