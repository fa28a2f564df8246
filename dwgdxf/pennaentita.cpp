#include "pennaentita.h"

#include "contestoconversione.h"
#include "elements/ctipolucrec.h"
#include "exprotocolextension.h"

PennaEntita::PennaEntita(OdDbEntity* source, CTipiElementi* parent)
{
    spessore = setPenFromLineWeight(source, OdDb::LineWeight(g_currentWeight), parent->myDocument());
    setPenFromColor(source, &pen, g_currentColor);
    tratteggio = setPenFromLinetype(source, g_currentLineType);
}

QGraphicsItem* PennaEntita::genitore(CTipiElementi* parent)
{
    auto* sheet = dynamic_cast<CTipoLucRec*>(parent);
    return sheet ? static_cast<QGraphicsItem*>(sheet) : nullptr;
}

bool PennaEntita::nelBlocco(CTipiElementi* parent)
{
    // The layers' sheets hang from the drawing, a reference's from a layer's
    // or another reference's.
    const QGraphicsItem* sheet = genitore(parent);
    const QGraphicsItem* above = sheet ? sheet->parentItem() : nullptr;
    return above && above->type() == QGraphicsItem::UserType + TYPE_PIANI;
}
