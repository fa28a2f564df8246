/*
 * Gives, for an item's kind, the function that yields the polygon to pierce with. di finds the
 * row, and the function is then called with the item and its window.
 */
#include "scene/formeforo.h"

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/areechiuse.h"
#include "elements/conversionielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

CTipoSolSpezRec* contorno(QGraphicsItem* item, Documento* window)
{
    // Reads the window's current layer, so these rows need a window; the polygon row ignores it.
    return ConversioniElementi::itemToSol(item, kNLatiPol, window->currentLayer(), true);
}

} // namespace

const RegistroTipi<FormeForo::Foro>& FormeForo::righe()
{
    static const RegistroTipi<Foro> registro(
        {
            {TYPE_POLYGON,
             [](QGraphicsItem* item, Documento*) { return static_cast<CTipoSolSpezRec*>(item); }},
            {TYPE_CIRCLE, contorno},
            {TYPE_RECT, contorno},
        },
        AreeChiuse::altriTipi());
    return registro;
}

const FormeForo::Foro* FormeForo::di(const QGraphicsItem* item)
{
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}
