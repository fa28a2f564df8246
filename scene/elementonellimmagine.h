#pragma once

#include "core/registrotipi.h"

class QGraphicsItem;

// What an image of drawing items makes of each element kind: the kinds it
// is made of, each with what its copy needs once placed; grips, markers,
// labels and openings (their wall paints them) stay out.
class ElementoNellImmagine
{
public:
    // What the copy of a kind needs beyond the clone, null for nothing.
    using Copiato = void (*)(QGraphicsItem* copy);
    static const RegistroTipi<Copiato>& tipi();

    // Whether the item goes into an image: an element, not deleted, of a
    // kind the image is made of.
    static bool entra(QGraphicsItem* item);
    // Finishes the copy of such an item, placed in the image's scene.
    static void copiato(QGraphicsItem* copy);
};
