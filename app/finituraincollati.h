#pragma once

#include "core/registrotipi.h"

class QGraphicsItem;

// What an element of the kind needs once pasted and selected, beyond what
// every pasted element gets: a segment its end markers at its ends, a text
// its grips and no editing under way, an opening its grips.
class FinituraIncollati
{
public:
    using Finitura = void (*)(QGraphicsItem* item);

    static const RegistroTipi<Finitura>& righe();
};
