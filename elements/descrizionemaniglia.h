// One grip of an element as the element shows it: what the grip item made
// for it is, and what its drawing paints where no item stands.
#pragma once

#include <QPointF>

struct DescrizioneManiglia
{
    // Its outline and fill, as the kinds set them on their grips.
    enum Stile : unsigned char {
        Semplice,    // the plain outline
        Origine,     // outlined in the origin's colour
        OrigineArea, // a black outline, filled with the origin's colour
    };

    int indice = 0;
    // In the element's own coordinates.
    QPointF pos;
    qreal z = 10000;
    Stile stile = Semplice;
    bool abilitata = true;
    bool mobile = true;
    // The grip's tool tip, a text of the "CTipiElementi" context; none
    // when null.
    const char* aiuto = nullptr;
};
