#include "Dialog/parametrisuper2dto3d.h"

#include <QDataStream>

#include <cmath>

namespace {

bool misura(double value)
{
    return std::isfinite(value) && value >= ParametriSuper2Dto3D::kMinimo && value <= ParametriSuper2Dto3D::kMassimo;
}

} // namespace

ParametriSuper2Dto3D::ParametriSuper2Dto3D()
{
    for (int i = 0; i < kRighe; ++i) {
        sezione[size_t(i)] = kRettangolo;
        base[size_t(i)] = 3 + 0.5 * i;
        altezza[size_t(i)] = 3 + 0.5 * i;
    }
}

void ParametriSuper2Dto3D::serialize(QDataStream& out) const
{
    out << kMarca << quotaPercorso << sezioneChiusa << percorsoChiuso << chiusure << perpendicolare;
    for (size_t i = 0; i < size_t(kRighe); ++i)
        out << sezione[i] << base[i] << altezza[i];
    out << raggruppa;
}

bool ParametriSuper2Dto3D::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    ParametriSuper2Dto3D letti = *this;
    in >> letti.quotaPercorso >> letti.sezioneChiusa >> letti.percorsoChiuso >> letti.chiusure
        >> letti.perpendicolare;
    for (size_t i = 0; i < size_t(kRighe); ++i) {
        in >> letti.sezione[i] >> letti.base[i] >> letti.altezza[i];
        if (letti.sezione[i] != kRettangolo && letti.sezione[i] != kEllisse)
            return false;
        if (!misura(letti.base[i]) || !misura(letti.altezza[i]))
            return false;
    }
    in >> letti.raggruppa;
    if (in.status() != QDataStream::Ok || !std::isfinite(letti.quotaPercorso))
        return false;
    *this = letti;
    return true;
}
