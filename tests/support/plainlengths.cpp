#include "plainlengths.h"

#include "core/myformatter.h"
#include "mainwindow.h"

void usePlainLengths(MainWindow* window)
{
    MyFormatter* f = window->FormatLunghezza();
    f->setUnitaDiMisura(MyFormatter::kcentimetri);
    f->setNumeroDecimali(1);
    f->setCampo(0);
    f->separatoreDecimale = QLatin1Char('.');
}
