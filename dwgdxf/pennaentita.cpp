/*
 * Resolves an entity's thickness, colour and line type, giving each helper the context's current
 * value to fall back on, and finds the graphics parent for new elements.
 */
#include "pennaentita.h"

#include "contestoconversione.h"
#include "elements/ctipolucrec.h"
#include "exprotocolextension.h"

PennaEntita::PennaEntita(OdDbEntity* source, CTipiElementi* parent, const ContestoConversione& contesto)
{
    spessore =
        setPenFromLineWeight(source, OdDb::LineWeight(contesto.spessoreCorrente), parent->myDocument());
    setPenFromColor(source, &pen, contesto.coloreCorrente);
    tratteggio = setPenFromLinetype(source, contesto.tipoLineaCorrente);
}

QGraphicsItem* PennaEntita::genitore(CTipiElementi* parent)
{
    // A null parent also casts to null, so it needs no test of its own.
    auto* sheet = dynamic_cast<CTipoLucRec*>(parent);
    return sheet ? static_cast<QGraphicsItem*>(sheet) : nullptr;
}

