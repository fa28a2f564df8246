#pragma once

#include "core/registrotipi.h"

class QGraphicsItem;
class QPen;

// The pen an element of each kind draws with, read and written through the
// class the kind's item is: a mesh its own, a segment, wall or opening as a
// line item, the rectangles, ellipses, paths and polygons (a cloud, a light,
// a grip among them) as shape items. A text, an object or a picture has none.
class PenneTipo
{
public:
    struct Penna
    {
        QPen (*leggi)(const QGraphicsItem* item);
        void (*scrivi)(QGraphicsItem* item, const QPen& pen);
    };

    static const RegistroTipi<Penna>& righe();
    // The item's pen into pen; false for an item that draws with none. An
    // item of no kind of the table answers as its Qt class does.
    static bool leggi(const QGraphicsItem* item, QPen& pen);
    static void scrivi(QGraphicsItem* item, const QPen& pen);
};
