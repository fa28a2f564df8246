#pragma once

#include "core/globaliunit.h"
#include "core/registrotipi.h"

class CTipoMateriale;
class QColor;
class QGraphicsItem;

// What the style strip sets on an element of each kind: its fill, line
// type, pen thickness, area colour and material. A kind is set through the
// class its code names (a sector as a circle, a dimension as a polygon),
// never through a class it happens to derive from: a cloud is no
// rectangle here. A null setter leaves the element as it is.
class StiliTipo
{
public:
    struct Riga
    {
        void (*riempimento)(QGraphicsItem* item, int index, typefill kind);
        void (*tratteggio)(QGraphicsItem* item, int index);
        void (*spessore)(QGraphicsItem* item, int index);
        void (*coloreArea)(QGraphicsItem* item, const QColor& colour);
        // What a prototype is given when a material is chosen.
        void (*materiale)(QGraphicsItem* item, CTipoMateriale* material);
        // A selected element of the kind takes a material choice.
        bool prendeMateriale;
    };

    static const RegistroTipi<Riga>& righe();
    // The row of the item's kind; null for none or for a kind with nothing.
    static const Riga* di(const QGraphicsItem* item);
};
