#include "styles/ctipodiagonalefill.h"

#include <cmath>

#include <QDataStream>

#include "core/streamio.h"
#include "styles/ctipotratteggiodiagonale.h"

namespace {
// A family record: version, 3 doubles, colour, 2 ints.
constexpr qint64 kFamilyBytes = 4 + 8 + 11 + 4 + 8 + 4 + 8;
} // namespace

CTipoDiagonaleFill::CTipoDiagonaleFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoDiagonaleFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    out << qint32(diag.size());
    for (CTipoTratteggioDiagonale* family : qAsConst(diag))
        family->serialize(out);
}

void CTipoDiagonaleFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    diag.clear();
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, kFamilyBytes))
        return;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        auto* family = new CTipoTratteggioDiagonale(parent());
        family->deserialize(in);
        diag.append(family);
        // A step, however large, is drawn within its cap; only a value
        // that is not a number is damage.
        StreamIO::verificaMisureRiempimento(
            in, std::isfinite(family->passo) && std::isfinite(family->offSet) && std::isfinite(family->angolo),
            m_nomeFill);
    }
}

bool CTipoDiagonaleFill::equals(const CTipoDiagonaleFill& other) const
{
    if (m_nomeFill != other.m_nomeFill || diag.size() != other.diag.size())
        return false;
    for (int i = 0; i < diag.size(); ++i) {
        const CTipoTratteggioDiagonale* a = diag[i];
        const CTipoTratteggioDiagonale* b = other.diag[i];
        // Each family's angle and colour are painted as much as its step.
        if (a->passo != b->passo || a->spessore != b->spessore || a->m_listTipoLinea != b->m_listTipoLinea
            || a->offSet != b->offSet || a->angolo != b->angolo || a->colore != b->colore)
            return false;
    }
    return true;
}
