#include "print/tassellapagine.h"

#include <cmath>

namespace {

int pagineLungo(double scena, double dpi, double pagina)
{
    if (dpi <= 0 || pagina <= 0)
        return 0;
    // Barely wider than a page (under 0.05 inch) starts no other column.
    return std::max(1, int(std::floor((scena / dpi - 0.05) / pagina + 1)));
}

} // namespace

Tassellatura tassellaPagine(const QRectF& foglio, const QSizeF& stampabile, double risoluzione, double dpi, int da,
                            int a)
{
    Tassellatura t;
    t.colonne = pagineLungo(foglio.width(), dpi, stampabile.width());
    t.righe = pagineLungo(foglio.height(), dpi, stampabile.height());
    t.bersaglio = QRectF(0, 0, risoluzione * stampabile.width(), risoluzione * stampabile.height());
    const int tutte = t.colonne * t.righe;
    const int prima = da > 0 ? da : 1;
    const int ultima = a > 0 ? std::min(a, tutte) : tutte;
    const QSizeF tassello(dpi * stampabile.width(), dpi * stampabile.height());
    for (int i = 0; i < t.righe; ++i) {
        for (int j = 0; j < t.colonne; ++j) {
            const int numero = i * t.colonne + j + 1;
            if (numero < prima || numero > ultima)
                continue;
            const QPointF angolo(foglio.x() + j * tassello.width(), foglio.y() + i * tassello.height());
            t.pagine.append({numero, i, j, QRectF(angolo, tassello)});
        }
    }
    return t;
}
