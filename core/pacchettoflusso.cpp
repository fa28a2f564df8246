/*
 * Encodes values at the end of m_spazio, or passes them straight to the stream when m_diretto is
 * set, a choice made once at construction. scarica empties the buffer when the next piece would
 * not fit and again at destruction. The stream must therefore outlive the object and keep its
 * version, precision and byte order meanwhile; bytes written to it directly in between land ahead
 * of those still gathered.
 */
#include "core/pacchettoflusso.h"

#include <cstring>

PacchettoFlusso::PacchettoFlusso(QDataStream& out)
    : m_out(out)
    , m_diretto(out.version() < QDataStream::Qt_4_6
                || out.floatingPointPrecision() != QDataStream::DoublePrecision)
    , m_grande(out.byteOrder() == QDataStream::BigEndian)
{
}

PacchettoFlusso::~PacchettoFlusso()
{
    scarica();
}

void PacchettoFlusso::scarica()
{
    if (m_usati == 0)
        return;
    if (m_out.writeRawData(m_spazio, m_usati) != m_usati)
        m_out.setStatus(QDataStream::WriteFailed);
    // Reset after a failed write too: those bytes are dropped, and callers can count on the whole
    // buffer being free.
    m_usati = 0;
}

PacchettoFlusso& PacchettoFlusso::operator<<(qint16 value)
{
    if (m_diretto)
        m_out << value;
    else
        intero(value);
    return *this;
}

PacchettoFlusso& PacchettoFlusso::operator<<(qint32 value)
{
    if (m_diretto)
        m_out << value;
    else
        intero(value);
    return *this;
}

PacchettoFlusso& PacchettoFlusso::operator<<(bool value)
{
    // As the stream writes it: one byte.
    if (m_diretto)
        m_out << value;
    else
        intero(quint8(value ? 1 : 0));
    return *this;
}

PacchettoFlusso& PacchettoFlusso::operator<<(double value)
{
    if (m_diretto) {
        m_out << value;
    } else {
        // The bit pattern goes out as an integer to get the same byte ordering: 1.0 starts with 3f
        // f0 on a big-endian stream.
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        intero(bits);
    }
    return *this;
}

PacchettoFlusso& PacchettoFlusso::operator<<(const QString& value)
{
    if (m_diretto) {
        m_out << value;
        return *this;
    }
    // A null string is its marker; any other its length in bytes and its
    // UTF-16 units in the stream's byte order.
    if (value.isNull()) {
        intero(quint32(0xffffffffu));
        return *this;
    }
    // An empty string that is not null writes 0 and no units; three units write 6, then 6 bytes.
    intero(quint32(value.size() * 2));
    const ushort* units = value.utf16();
    for (int i = 0; i < value.size(); ++i)
        intero(quint16(units[i]));
    return *this;
}

PacchettoFlusso& PacchettoFlusso::grezzi(const char* data, int size)
{
    if (size <= 0)
        return *this;
    // Gathered bytes go out first, or this block would overtake them.
    if (m_diretto || size > kSpazio) {
        scarica();
        if (m_out.writeRawData(data, size) != size)
            m_out.setStatus(QDataStream::WriteFailed);
        return *this;
    }
    // With 1000 bytes used, 30 more would end at 1030, past 1024: after the flush the block lands
    // at the start.
    if (m_usati + size > kSpazio)
        scarica();
    std::memcpy(m_spazio + m_usati, data, size_t(size));
    m_usati += size;
    return *this;
}

template <typename T>
PacchettoFlusso& PacchettoFlusso::lista(const QVector<T>& values)
{
    if (m_diretto) {
        m_out << values;
        return *this;
    }
    intero(quint32(values.size()));
    for (const T& value : values)
        *this << value;
    return *this;
}

PacchettoFlusso& PacchettoFlusso::operator<<(const QVector<double>& values)
{
    return lista(values);
}

PacchettoFlusso& PacchettoFlusso::operator<<(const QVector<int>& values)
{
    return lista(values);
}

PacchettoFlusso& PacchettoFlusso::operator<<(const QVector<bool>& values)
{
    return lista(values);
}

PacchettoFlusso& PacchettoFlusso::operator<<(const QVector<QString>& values)
{
    return lista(values);
}
