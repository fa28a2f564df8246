/*
 * Takes the whole block from the stream at construction, then decodes fields from m_usati up to
 * m_letti; points, lines and transforms are built from the double reader. The stream already
 * stands past the block before the first field is asked for, so bytes requested but not extracted
 * are lost to the next reader.
 */
#include "core/pacchettoletto.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

PacchettoLetto::PacchettoLetto(QDataStream& in, int size)
    : m_in(in)
    , m_diretto(in.version() < QDataStream::Qt_4_6
                || in.floatingPointPrecision() != QDataStream::DoublePrecision)
    , m_grande(in.byteOrder() == QDataStream::BigEndian)
{
    // Either way m_letti stays 0; on a failed stream that makes the buffered fields come out zero.
    if (m_diretto || in.status() != QDataStream::Ok)
        return;
    // The stream marks itself past its end when fewer bytes are left.
    m_letti = std::max(0, in.readRawData(m_spazio, std::min(size, kSpazio)));
}

template <typename T>
T PacchettoLetto::intero()
{
    // A field cut short uses up the rest: with 12 bytes read, a second double gives 0, and so does
    // a qint32 after it, instead of decoding the 4 left over.
    if (m_usati + int(sizeof(T)) > m_letti) {
        m_usati = m_letti;
        return T(0);
    }
    const char* at = m_spazio + m_usati;
    m_usati += int(sizeof(T));
    return m_grande ? qFromBigEndian<T>(at) : qFromLittleEndian<T>(at);
}

PacchettoLetto& PacchettoLetto::operator>>(qint32& value)
{
    if (m_diretto)
        m_in >> value;
    else
        value = intero<qint32>();
    return *this;
}

PacchettoLetto& PacchettoLetto::operator>>(double& value)
{
    if (m_diretto) {
        m_in >> value;
    } else {
        const quint64 bits = intero<quint64>();
        std::memcpy(&value, &bits, sizeof value);
    }
    return *this;
}

PacchettoLetto& PacchettoLetto::operator>>(QPointF& point)
{
    double x = 0, y = 0;
    *this >> x >> y;
    point = QPointF(x, y);
    return *this;
}

PacchettoLetto& PacchettoLetto::operator>>(QLineF& line)
{
    QPointF a, b;
    *this >> a >> b;
    line = QLineF(a, b);
    return *this;
}

PacchettoLetto& PacchettoLetto::operator>>(QTransform& transform)
{
    // Nine doubles, 72 bytes, row by row as setMatrix takes them.
    double m[9] = {};
    for (double& v : m)
        *this >> v;
    transform.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return *this;
}
