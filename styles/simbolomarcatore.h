#pragma once

#include <QPen>
#include <QRect>

class QPainter;

// The marker and segment-end symbols of the style lists, drawn around the
// centre of an item, and the pen the style lists draw their symbols with.
class SimboloMarcatore
{
public:
    enum Estremo { Marcatore, Inizio, Fine };

    SimboloMarcatore() = delete;

    // Solid black (light grey on a dark desktop), square caps, bevel joins.
    static QPen penna(qreal width = 1);
    // The symbol of kind (a MarkerType) centred in rect; nothing for a kind
    // without one.
    static void disegna(QPainter* painter, const QRect& rect, int kind, Estremo estremo);
    // The same with the given pen, the cross's vertical arm reaching
    // verticale pixels up and down (the closed boxes draw it shorter).
    static void disegna(QPainter* painter, const QRect& rect, int kind, Estremo estremo, const QPen& pen,
                        qreal verticale);
    // The row number at the left of rect, as the thickness and line-type
    // lists show it.
    static void disegnaNumero(QPainter* painter, const QRect& rect, int row);
};
