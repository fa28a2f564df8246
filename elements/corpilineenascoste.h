#pragma once

#include <QList>

#include "core/registrotipi.h"

class QGraphicsItem;

// What an element of each kind gives the 3D model the hidden-line drawing
// is made of: the elements the 3D view would build from a list of plan
// items.
class CorpiLineeNascoste
{
public:
    // Adds to out what item gives; item is alive.
    using Raccogli = void (*)(QGraphicsItem* item, QList<QGraphicsItem*>& out);

    static const RegistroTipi<Raccogli>& righe();

    // The elements of items that make up the 3D model, in item order;
    // nothing deleted.
    static QList<QGraphicsItem*> di(const QList<QGraphicsItem*>& items);
};
