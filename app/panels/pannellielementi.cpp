#include "app/panels/pannellielementi.h"

#include "app/panels/doppioclicpagina.h"
#include "app/panels/pagineelementi.h"

void PannelliElementi::riempi(Documento* documento, int pannello)
{
    if (const PagineElementi::Pagina* p = PagineElementi::pagine().riga(pannello))
        p->riempi(documento);
}

void PannelliElementi::apri(MainWindow* win, int pannello, const std::function<void()>& pressione)
{
    const std::function<void()> premi = pressione ? pressione : [] {};
    const PagineElementi::Pagina* p = PagineElementi::pagine().riga(pannello);
    if (p && p->pulsante)
        DoppioClicPagina::apri(win, p->pulsante, premi);
    else if (p && p->apri)
        p->apri(win, premi);
    else
        premi();
}
