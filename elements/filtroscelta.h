#pragma once

#include "core/registrotipi.h"

class QGraphicsItem;

// What the palette's selection filter of a kind takes besides that kind's
// own elements: the arc's takes sectors, the dimension's openings and the
// parts of either, the picture's print pictures. A filter of a kind with no
// row takes only its own kind.
class FiltroScelta
{
public:
    // Whether the filter takes item, owner being what item is picked as.
    using Prende = bool (*)(const QGraphicsItem* item, const QGraphicsItem* owner);

    static const RegistroTipi<Prende>& righe();
};
