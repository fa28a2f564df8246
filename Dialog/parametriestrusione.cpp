#include "Dialog/parametriestrusione.h"

#include <QDataStream>

void ParametriEstrusione::serialize(QDataStream& out) const
{
    out << kMarca << chiusura << ruota << smussa << raggruppa << profondita << pendenza << quota;
}

bool ParametriEstrusione::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    if (in.status() != QDataStream::Ok || marca != kMarca)
        return false;
    ParametriEstrusione letti;
    in >> letti.chiusura >> letti.ruota >> letti.smussa >> letti.raggruppa >> letti.profondita >> letti.pendenza
        >> letti.quota;
    if (in.status() != QDataStream::Ok || !letti.valido())
        return false;
    *this = letti;
    return true;
}

bool ParametriEstrusione::valido() const
{
    return profondita >= 0 && profondita <= kMassimo && pendenza >= -kPendenzaMassima
           && pendenza <= kPendenzaMassima && quota >= -kMassimo && quota <= kMassimo;
}
