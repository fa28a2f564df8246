/*
 * Stores a measure as its text record followed by its index; reading takes them in that order.
 */
#include "elements/testoquota.h"

#include "core/globaliunit.h"

void TestoQuota::scrivi(QDataStream& out) const
{
    testo.scrivi(out);
    out << indice;
}

bool TestoQuota::leggi(QDataStream& in, int series)
{
    if (!testo.leggi(in, series, TYPE_LABEL))
        return false;
    in >> indice;
    return in.status() == QDataStream::Ok;
}
