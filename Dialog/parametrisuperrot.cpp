#include "Dialog/parametrisuperrot.h"

#include <QDataStream>

#include <cmath>

namespace {

bool dentro(double value, double min, double max)
{
    return value >= min && value <= max;
}

} // namespace

int ParametriSuperRot::partiDa() const
{
    double span = angoloFinale - angoloIniziale;
    if (angoloFinale < angoloIniziale)
        span += 360;
    const double n = std::trunc(span * parti / 360);
    return n < kMinParti ? kMinParti : int(n);
}

void ParametriSuperRot::serialize(QDataStream& out) const
{
    out << kMarca << riservato << parti << partiUsate << angoloIniziale << angoloFinale << asse << inclinazione
        << dislivello << smussa << raggruppa;
}

bool ParametriSuperRot::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    if (in.status() != QDataStream::Ok)
        return false;
    ParametriSuperRot letti;
    in >> letti.riservato >> letti.parti >> letti.partiUsate >> letti.angoloIniziale >> letti.angoloFinale
        >> letti.asse >> letti.inclinazione >> letti.dislivello >> letti.smussa >> letti.raggruppa;
    if (in.status() != QDataStream::Ok || !letti.valido())
        return false;
    *this = letti;
    return true;
}

bool ParametriSuperRot::valido() const
{
    return parti >= kMinParti && parti <= kMaxParti
           && dentro(angoloIniziale, -kMaxAngolo, kMaxAngolo) && dentro(angoloFinale, -kMaxAngolo, kMaxAngolo)
           && asse >= 0 && asse <= 2 && dentro(inclinazione, -kMaxInclinazione, kMaxInclinazione)
           && dentro(dislivello, -kMassimo, kMassimo);
}
