#pragma once

#include <QtGlobal>

// What a reader of point files tells while it reads: the caller shows it
// (the import's progress box), since the readers know no dialog.
class AvanzamentoLettura
{
public:
    virtual ~AvanzamentoLettura();

    // After each line or point: read of total so far, the start in
    // milliseconds since midnight, the points kept by the whole selection,
    // and how often the caller is meant to refresh.
    virtual void aggiorna(qint64 letti, qint64 totale, int inizio, qint64 inseriti, qint64 passo) = 0;
};
