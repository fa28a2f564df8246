/*
 * Keeps hold of dimension measures across a new layout: one measure as its chain and index, looked
 * up again on demand, or all of a chain's texts to hand back.
 */
#include "scene/elaborateditems.h"

#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"

void ElaboratedItems::tieniMisura(QGraphicsItem* item)
{
    // The type test is what allows the static_cast below.
    if (!item || item->type() != LabelGraphics::Type)
        return;
    if (auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item->parentItem())) {
        misuraDi = chain;
        misuraIndice = static_cast<LabelGraphics*>(item)->index();
    }
}

QGraphicsItem* ElaboratedItems::misuraOra() const
{
    // A guard that reads null casts to null, so a chain gone meanwhile gives null.
    auto* chain = dynamic_cast<CTipoQuoteRec*>(misuraDi.data());
    return chain ? chain->misura(misuraIndice) : nullptr;
}

void ElaboratedItems::tieniMisureDi(QGraphicsItem* item)
{
    if (auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item))
        misure = chain->testi();
}

void ElaboratedItems::rimettiMisureIn(Documento* window, QGraphicsItem* item) const
{
    auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (chain && (!window || chain != window->defaultDimension()))
        chain->rimettiTesti(misure);
}
