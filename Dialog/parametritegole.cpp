#include "Dialog/parametritegole.h"

#include <QDataStream>

namespace {

bool dentro(double value, double min, double max)
{
    return value >= min && value <= max;
}

} // namespace

void ParametriTegole::serialize(QDataStream& out) const
{
    out << kMarca << gronda << falda << spessore << interasseCoppi << interasseTegole << angolo << raggio
        << tegole << coppiSuperiori << coppiInferiori << arrotonda << materiale << raggruppa;
}

bool ParametriTegole::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    if (in.status() != QDataStream::Ok || (marca != kMarca && marca != kMarcaSenzaRaggruppa))
        return false;
    ParametriTegole letti;
    in >> letti.gronda >> letti.falda >> letti.spessore >> letti.interasseCoppi >> letti.interasseTegole
        >> letti.angolo >> letti.raggio >> letti.tegole >> letti.coppiSuperiori >> letti.coppiInferiori
        >> letti.arrotonda >> letti.materiale;
    letti.raggruppa = false;
    if (marca == kMarca)
        in >> letti.raggruppa;
    if (in.status() != QDataStream::Ok || !letti.valido())
        return false;
    *this = letti;
    return true;
}

bool ParametriTegole::valido() const
{
    return dentro(gronda, kMinLunghezza, kMassimo) && dentro(falda, kMinLunghezza, kMassimo)
           && dentro(spessore, kMinSpessore, kMassimo) && dentro(interasseCoppi, kMinLunghezza, kMassimo)
           && dentro(interasseTegole, kMinLunghezza, kMassimo) && dentro(angolo, -kAngoloMassimo, kAngoloMassimo)
           && dentro(raggio, kMinLunghezza, kMassimo) && materiale >= 0;
}
