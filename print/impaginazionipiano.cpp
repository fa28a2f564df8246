/*
 * Moves a floor's entries from the sheets into a holder and back. The holder owns them in between:
 * rendi clears its pointer to each entry it puts back, and the destructor frees those still held.
 */
#include "print/impaginazionipiano.h"

#include <QGraphicsScene>

#include "document/documento.h"
#include "print/picturegraphicsitem.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"

ImpaginazioniPiano::~ImpaginazioniPiano()
{
    for (const Tolta& tolta : qAsConst(m_tolte))
        delete tolta.voce.data();
}

std::unique_ptr<ImpaginazioniTolte> ImpaginazioniPiano::togli(Documento& documento, CTipoLucRec* floor)
{
    auto tolte = std::make_unique<ImpaginazioniPiano>();
    for (TipoLayout* sheet : qAsConst(documento.layoutList)) {
        if (!sheet)
            continue;
        QVector<TipoLayoutPiano*>& placed = sheet->layoutPiano;
        // Counts places as if nothing had been removed, while i stands still on a removal. For
        // entries A F B F, the two F are noted at 1 and 3; inserting them in that order rebuilds
        // the same row.
        int original = 0;
        for (int i = 0; i < placed.size(); ++original) {
            TipoLayoutPiano* entry = placed.at(i);
            if (!entry || entry->piano != floor) {
                ++i;
                continue;
            }
            placed.remove(i);
            // A scene deletes the items it holds, so the picture must leave it while the entry is
            // out of the sheet.
            if (entry->mypicture && entry->mypicture->scene())
                entry->mypicture->scene()->removeItem(entry->mypicture);
            tolte->m_tolte.append({sheet, original, entry});
        }
    }
    if (tolte->m_tolte.isEmpty())
        return nullptr;
    return tolte;
}

void ImpaginazioniPiano::rendi(Documento& documento, std::unique_ptr<ImpaginazioniTolte> tolte)
{
    auto* held = dynamic_cast<ImpaginazioniPiano*>(tolte.get());
    if (!held)
        return;
    for (Tolta& tolta : held->m_tolte) {
        if (!tolta.voce || !tolta.foglio || !documento.layoutList.contains(tolta.foglio.data()))
            continue;
        QVector<TipoLayoutPiano*>& placed = tolta.foglio->layoutPiano;
        // The place is clamped because the sheet may hold fewer entries by now.
        placed.insert(qBound(0, tolta.posizione, int(placed.size())), tolta.voce.data());
        tolta.voce.clear();
    }
}
