#include "Dialog/parametrispiralstair.h"

#include <QDataStream>

namespace {

bool dentro(double value, double min, double max)
{
    return value >= min && value <= max;
}

} // namespace

void ParametriSpiralStair::serialize(QDataStream& out) const
{
    out << kMarca << raggioInterno << raggioEsterno << angoloIniziale << angoloFinale << dislivello
        << altezzaPalo << pedate << spessoreRivestimento << aggettoRivestimento << spessoreSoletta
        << diametroCorrimano << diametroVerticali << altezza << orario << arrotondati << raggruppa
        << materialeStruttura << materialeRinghiera << materialePedate;
}

bool ParametriSpiralStair::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    // The mark is not looked at: the stair has had one record only.
    if (in.status() != QDataStream::Ok)
        return false;
    ParametriSpiralStair letti;
    in >> letti.raggioInterno >> letti.raggioEsterno >> letti.angoloIniziale >> letti.angoloFinale
        >> letti.dislivello >> letti.altezzaPalo >> letti.pedate >> letti.spessoreRivestimento
        >> letti.aggettoRivestimento >> letti.spessoreSoletta >> letti.diametroCorrimano
        >> letti.diametroVerticali >> letti.altezza >> letti.orario >> letti.arrotondati >> letti.raggruppa
        >> letti.materialeStruttura >> letti.materialeRinghiera >> letti.materialePedate;
    if (in.status() != QDataStream::Ok || !letti.valido())
        return false;
    *this = letti;
    return true;
}

bool ParametriSpiralStair::valido() const
{
    const double M = kMassimo;
    return dentro(raggioInterno, 0, M) && dentro(raggioEsterno, 0, M)
           && dentro(angoloIniziale, kMinAngoloIniziale, kMaxAngoloIniziale)
           && dentro(angoloFinale, 0, kMaxAngoloFinale) && dentro(dislivello, kMinDislivello, M)
           && dentro(altezzaPalo, 0, M) && pedate >= kMinPedate && pedate <= kMaxPedate
           && dentro(spessoreRivestimento, 0, M) && dentro(aggettoRivestimento, 0, M)
           && dentro(spessoreSoletta, 0, M) && dentro(diametroCorrimano, 0, M)
           && dentro(diametroVerticali, 0, M) && dentro(altezza, 0, M);
}
