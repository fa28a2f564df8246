/*
 * Changes the window's length formatter in place, so the setting lasts until something sets it
 * again; usePlainFigures leaves the unit alone.
 */
#include "plainlengths.h"

#include "core/myformatter.h"
#include "document/documento.h"

void usePlainLengths(Documento* window)
{
    MyFormatter* f = window->FormatLunghezza();
    f->setUnitaDiMisura(MyFormatter::kcentimetri);
    usePlainFigures(f);
}

void usePlainFigures(MyFormatter* formatter)
{
    formatter->setNumeroDecimali(1);
    formatter->setCampo(0);
    formatter->separatoreDecimale = QLatin1Char('.');
}
