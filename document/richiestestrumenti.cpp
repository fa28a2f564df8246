/*
 * Keeps the two callbacks a window installs for the editing tools and forwards the tools' requests
 * to them, with a quiet fallback while none is installed.
 */
#include "document/richiestestrumenti.h"

#include "document/documento.h"

namespace {

// Built on first call, so installing works even during static initialisation.
RichiesteStrumenti::Interruzione& domandaInstallata()
{
    static RichiesteStrumenti::Interruzione ask;
    return ask;
}

RichiesteStrumenti::Diagonali& dialogoInstallato()
{
    static RichiesteStrumenti::Diagonali open;
    return open;
}

} // namespace

void RichiesteStrumenti::setInterruzione(Interruzione ask)
{
    domandaInstallata() = std::move(ask);
}

void RichiesteStrumenti::setDiagonali(Diagonali open)
{
    dialogoInstallato() = std::move(open);
}

bool RichiesteStrumenti::chiediInterruzioneCompattazione(Documento* doc)
{
    // An empty function tests false, so installing one restores the fallback.
    if (domandaInstallata())
        return domandaInstallata()(doc);
    if (doc)
        doc->m_isEscapePressed = false;
    return false;
}

void RichiesteStrumenti::apriIntersezioneDiagonali(Documento* doc, QGraphicsItem* base)
{
    if (dialogoInstallato())
        dialogoInstallato()(doc, base);
}
