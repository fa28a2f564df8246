#include "plainlengths.h"

#include "core/myformatter.h"
#include "mainwindow.h"

void usePlainLengths(MainWindow* window)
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
