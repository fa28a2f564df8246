// One line or area value given to one element, through its kind's row of
// the style table.
#include "document/documento.h"

#include <QColor>
#include <QGraphicsItem>

#include "elements/ctipielementi.h"
#include "elements/ctipoquoterec.h"
#include "elements/stilitipo.h"

// An element whose kind has no row, or whose row leaves this entry null, stays as it is and the
// caller isn't told; the style, width and area colour setters do the same.
void Documento::changeFillAreaItem(QGraphicsItem* item, int index, typefill kind)
{
    const StiliTipo::Riga* stili = StiliTipo::di(item);
    if (stili && stili->riempimento)
        stili->riempimento(item, index, kind);
}

void Documento::changeStyleItem(QGraphicsItem* item, int index)
{
    const StiliTipo::Riga* stili = StiliTipo::di(item);
    if (stili && stili->tratteggio)
        stili->tratteggio(item, index);
}

void Documento::changeWidthItem(QGraphicsItem* item, int index)
{
    const StiliTipo::Riga* stili = StiliTipo::di(item);
    if (stili && stili->spessore)
        stili->spessore(item, index);
}

void Documento::changeColorItem(QGraphicsItem* item, const QColor& colour)
{
    // The line colour goes through the common base class instead of the table. A null item fails
    // the cast too, so item->type() below is never reached with one.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return;
    element->setColorItem(colour);
    // The labels come after setColorItem, so the element already has its new colour when they are
    // updated.
    if (item->type() == CTipoQuoteRec::Type)
        static_cast<CTipoQuoteRec*>(item)->updateLabelsColor();
}

void Documento::changeColorAreaItem(QGraphicsItem* item, const QColor& colour)
{
    const StiliTipo::Riga* stili = StiliTipo::di(item);
    if (stili && stili->coloreArea)
        stili->coloreArea(item, colour);
}
