/*
 * Writes, reads and compares one thickness record. Reading fills local variables first and touches
 * the object only after the stream and the width have been accepted, so a failed read leaves the
 * old values in place.
 */
#include "styles/cspessorelinee.h"

#include "core/streamio.h"

namespace {

constexpr qreal kSpessoreMinimo = 0.05;

} // namespace

CSpessoreLinee::CSpessoreLinee(QObject* parent)
    : QObject(parent)
{
}

QDataStream& operator<<(QDataStream& out, const CSpessoreLinee& thickness)
{
    return out << thickness.mnome << qint32(thickness.mspessorepixel) << double(thickness.mspessorereale);
}

QDataStream& operator>>(QDataStream& in, CSpessoreLinee& thickness)
{
    QString name;
    qint32 pixels = 0;
    double real = 0;
    in >> name >> pixels >> real;
    if (in.status() != QDataStream::Ok || !StreamIO::verificaMisure(in, StreamIO::misuraValida(real), name))
        return in;
    thickness.mnome = name;
    thickness.mspessorepixel = pixels;
    // A stored 0.04 becomes 0, while 0.05 is kept.
    thickness.mspessorereale = real < kSpessoreMinimo ? 0 : real;
    return in;
}

bool CSpessoreLinee::stessoRecord(const CSpessoreLinee& other) const
{
    // The widths are compared exactly, with no tolerance.
    return mnome == other.mnome && mspessorepixel == other.mspessorepixel
           && mspessorereale == other.mspessorereale;
}
