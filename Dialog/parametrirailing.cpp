#include "Dialog/parametrirailing.h"

#include <QDataStream>

namespace {

bool dentro(double value, double min, double max)
{
    return value >= min && value <= max;
}

} // namespace

void ParametriRailing::serialize(QDataStream& out) const
{
    out << kMarca << D << A << B << C << F << H << J << K << N << n << L << M << G << I << E << materialeRinghiera
        << materialeCorrimano;
}

bool ParametriRailing::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    if (in.status() != QDataStream::Ok)
        return false;
    ParametriRailing r;
    in >> r.D >> r.A >> r.B >> r.C >> r.F >> r.H >> r.J >> r.K >> r.N >> r.n >> r.L >> r.M >> r.G >> r.I >> r.E
        >> r.materialeRinghiera >> r.materialeCorrimano;
    if (in.status() != QDataStream::Ok || !r.valido())
        return false;
    *this = r;
    return true;
}

bool ParametriRailing::valido() const
{
    const double m = kMinLunghezza;
    const double X = kMassimo;
    return dentro(D, m, X) && dentro(A, m, X) && dentro(B, m, X) && dentro(C, m, X) && dentro(F, 0, X)
           && dentro(H, 0, X) && dentro(J, m, X) && dentro(K, m, X) && dentro(N, m, X)
           && n >= kMinMontanti && n <= kMaxMontanti && dentro(L, m, X) && dentro(M, m, X) && dentro(G, m, X)
           && dentro(I, m, X) && dentro(E, -kMaxAngolo, kMaxAngolo) && materialeRinghiera >= 0
           && materialeCorrimano >= 0;
}
