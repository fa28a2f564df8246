#pragma once

#include <QtGlobal>

#include "core/registrotipi.h"

class QGraphicsItem;

// The level an object takes from what holds it, by the holder's kind: a
// floor adds its own level, a frame the level of its wall's floor, an
// object its own level in turn. An object held by anything else is at 0.
class LivelliContenitore
{
public:
    struct Riga
    {
        // The object's level above 0, own being its level in the holder.
        qreal (*assoluta)(QGraphicsItem* holder, qreal own);
        // The same, without the floor's own level.
        qreal (*senzaPiano)(QGraphicsItem* holder, qreal own);
    };

    static const RegistroTipi<Riga>& righe();
};
