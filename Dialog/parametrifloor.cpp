#include "Dialog/parametrifloor.h"

#include <QDataStream>

#include <cmath>

namespace {

bool entroFormato(double value)
{
    return std::fabs(value) <= ParametriFloor::kMassimo;
}

} // namespace

void ParametriFloor::serialize(QDataStream& out) const
{
    out << kMarca << larghezza << lunghezza << angolo << baseTravicelli << altezzaTravicelli
        << interasseTravicelli << baseTravi << altezzaTravi << interasseTravi << baseSuperiori << altezzaSuperiori
        << interasseSuperiori << ruota90 << smussa << raggruppa << materialeSuperiori << materialeTravi
        << materialeTravicelli;
}

bool ParametriFloor::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    if (in.status() != QDataStream::Ok || marca != kMarca)
        return false;
    ParametriFloor letti;
    in >> letti.larghezza >> letti.lunghezza >> letti.angolo >> letti.baseTravicelli >> letti.altezzaTravicelli
        >> letti.interasseTravicelli >> letti.baseTravi >> letti.altezzaTravi >> letti.interasseTravi
        >> letti.baseSuperiori >> letti.altezzaSuperiori >> letti.interasseSuperiori >> letti.ruota90 >> letti.smussa
        >> letti.raggruppa >> letti.materialeSuperiori >> letti.materialeTravi >> letti.materialeTravicelli;
    if (in.status() != QDataStream::Ok || !letti.valido())
        return false;
    *this = letti;
    return true;
}

bool ParametriFloor::valido() const
{
    // NaN fails every comparison, so it is refused with the rest.
    const double lunghezze[] = {larghezza, lunghezza, baseTravicelli, altezzaTravicelli, interasseTravicelli,
                                baseTravi, altezzaTravi, interasseTravi, baseSuperiori, altezzaSuperiori,
                                interasseSuperiori};
    for (double v : lunghezze) {
        if (!entroFormato(v))
            return false;
    }
    return angolo > -kAngoloLimite && angolo < kAngoloLimite && materialeSuperiori >= 0 && materialeTravi >= 0
           && materialeTravicelli >= 0;
}
