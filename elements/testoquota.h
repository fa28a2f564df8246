#pragma once

#include "elements/recordtesto.h"

// A dimension chain's measure as the chain's record holds it: the text's
// record and the index of the segment it measures.
struct TestoQuota
{
    RecordTesto testo;
    qint32 indice = 0;

    void scrivi(QDataStream& out) const;
    // False on damage, the stream then failed; series is the file's.
    bool leggi(QDataStream& in, int series);
};
