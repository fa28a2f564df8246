/*
 * Stores an ordered build-up of strata and adds up its thickness. Each stratum writes and reads
 * its own part of the record, between the name, count and brush and the three closing lists, so
 * both directions must keep the same order.
 */
#include "styles/ctipostratigrafia.h"

#include <QDataStream>

#include "core/streamio.h"
#include "styles/ctipostrato.h"

namespace {
// Smallest stratum record: empty strings, a bare material, no lists.
constexpr qint64 kStratumBytes = 4 + 4 + 11 + 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4;
} // namespace

CTipoStratigrafia::CTipoStratigrafia(Documento* win, QObject* parent)
    : QObject(parent)
    , nomeStratigrafia(tr("Nome"))
    , win(win)
{
}

void CTipoStratigrafia::serialize(QDataStream& out)
{
    out << nomeStratigrafia << qint32(listaStrati.size()) << brushStratigrafia;
    for (CtipoStrato* stratum : qAsConst(listaStrati))
        stratum->serialize(out);
    out << listaReali << listaFlag << listaTesti;
}

void CTipoStratigrafia::deserialize(QDataStream& in)
{
    qint32 n = 0;
    in >> nomeStratigrafia;
    // The smallest stratum takes 63 bytes, so a count of 100 needs at least 6300 bytes left in the
    // stream.
    if (!StreamIO::readCount(in, n, kStratumBytes))
        return;
    if (!StreamIO::readBrush(in, brushStratigrafia))
        return;
    listaStrati.clear();
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        auto* stratum = new CtipoStrato(win);
        stratum->deserialize(in);
        listaStrati.append(stratum);
    }
    if (!StreamIO::readVector(in, listaReali, 8) || !StreamIO::readVector(in, listaFlag, 1))
        return;
    if (StreamIO::readVector(in, listaTesti, 4))
        StreamIO::verificaMisure(in, StreamIO::misureValide(listaReali), nomeStratigrafia);
}

// Strata of 1.5, 25 and 1.5 give 28; an empty list gives 0.
double CTipoStratigrafia::spessore() const
{
    double total = 0;
    for (const CtipoStrato* stratum : listaStrati)
        total += stratum->spessoreStrato;
    return total;
}
