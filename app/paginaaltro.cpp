/*
 * Works out which elements an edit must reach from the page on show and the selection state. A
 * constant table ties each panel page to an item type and to a function that fetches the
 * document's default element; bersagli() finds the row, then collects either that default or the
 * matching selected elements. Nothing is edited here: the caller receives pointers it does not
 * own.
 */
#include "app/paginaaltro.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"

namespace {

struct Pagina
{
    int pagina;
    int tipo;
    // Null for a kind without a default element, so test it before calling.
    CTipiElementi* (*predefinito)(Documento*);
};

// Pictures and objects have no default element in this program; the
// opening's default takes only category and set (see bersagli).
const Pagina kPagine[] = {
    {kSegmentiPanel, TYPE_SEGMENTI, [](Documento* d) -> CTipiElementi* { return d->defaultSegment(); }},
    {kPoligonoPanel, TYPE_POLYGON, [](Documento* d) -> CTipiElementi* { return d->defaultPolygon(); }},
    {kMeshPanel, TYPE_MESH, [](Documento* d) -> CTipiElementi* { return d->defaultMesh(); }},
    {kCerchioPanel, TYPE_CIRCLE, [](Documento* d) -> CTipiElementi* { return d->defaultCircle(); }},
    {kArcoPanel, TYPE_ARC, [](Documento* d) -> CTipiElementi* { return d->defaultArcPat(); }},
    {kRettangoloPanel, TYPE_RECT, [](Documento* d) -> CTipiElementi* { return d->defaultRect(); }},
    {kScalaPanel, TYPE_STAIRS, [](Documento* d) -> CTipiElementi* { return d->defaultStairs(); }},
    {kImmaginePanel, TYPE_IMMAGINI, nullptr},
    {kOggettoPanel, TYPE_OGGETTI, nullptr},
    {kMuroPanel, TYPE_WALL, [](Documento* d) -> CTipiElementi* { return d->defaultWall(); }},
    {kAperturaPanel, TYPE_OPENING, [](Documento* d) -> CTipiElementi* { return d->defaultOpening(); }},
    {kLucePanel, TYPE_LIGHT, [](Documento* d) -> CTipiElementi* { return d->defaultLight(); }},
    {kMarkerPanel, TYPE_PUNTO, [](Documento* d) -> CTipiElementi* { return d->defaultPunto(); }},
};

// The pointer refers to the constant table and stays valid; a page not listed gives null.
const Pagina* pagina(int page)
{
    for (const Pagina& p : kPagine) {
        if (p.pagina == page)
            return &p;
    }
    return nullptr;
}

} // namespace

int PaginaAltro::tipoDellaPagina(int page)
{
    const Pagina* p = pagina(page);
    return p ? p->tipo : -1;
}

PaginaAltro::Bersagli PaginaAltro::bersagli(Documento* documento, Campo campo)
{
    Bersagli out;
    const Pagina* p = documento ? pagina(documento->currentPanel) : nullptr;
    if (!p)
        return out;
    // The selection state decides, not the result: with something selected but nothing of the
    // page's kind, the answer is empty and does not fall back to the default.
    if (documento->m_statoSelezione == kNessuna) {
        // On the opening page with nothing selected, Categoria yields the default opening, while
        // Codice yields an empty result.
        const bool soloCatInsieme = p->pagina == kAperturaPanel;
        if (p->predefinito && (!soloCatInsieme || campo == Categoria || campo == Insieme))
            out.predefinito = p->predefinito(documento);
        return out;
    }
    // type() includes UserType, the table's code does not. With the wall page on show and two
    // walls and a segment selected, only the two walls are collected.
    const int tipo = QGraphicsItem::UserType + p->tipo;
    for (CTipiElementi* element : qAsConst(documento->m_list_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (item && item->type() == tipo)
            out.selezionati.append(element);
    }
    return out;
}
