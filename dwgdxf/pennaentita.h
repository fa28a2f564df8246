#pragma once

#include <QPen>

class CTipiElementi;
class ContestoConversione;
class OdDbEntity;
class QGraphicsItem;

// The pen a converter gives its elements: colour, thickness index and line
// type of the source entity, resolved with the by-block context.
class PennaEntita
{
public:
    PennaEntita(OdDbEntity* source, CTipiElementi* parent, const ContestoConversione& contesto);

    QPen pen;
    int spessore = 0;
    int tratteggio = 0;

    // The graphics item a new element hangs from: the parent's when it is a
    // floor sheet, else none.
    static QGraphicsItem* genitore(CTipiElementi* parent);
};
