#pragma once

#include <QPolygonF>

#include "core/registrotipi.h"

class QGraphicsItem;

// The points each kind gives as a polygon, in its own coordinates, for n
// points on a curve: a curved kind's curve
// (ConversioniElementi::curveToPolygon) and a drawn line's or shape's
// outline (ConversioniElementi::itemToPolygon). A row may give one of the
// two; the kinds without a row give neither.
class PuntiContorno
{
public:
    using Punti = QPolygonF (*)(const QGraphicsItem* item, int n);
    struct Riga
    {
        Punti curva = nullptr;
        Punti contorno = nullptr;
    };

    static const RegistroTipi<Riga>& righe();
    static const Riga* riga(const QGraphicsItem* item);
};
