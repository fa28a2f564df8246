#include "core/pacchettoflusso.h"

#include <QtEndian>

#include <cstring>

PacchettoFlusso::PacchettoFlusso(QDataStream& out)
    : m_out(out)
    , m_diretto(out.version() < QDataStream::Qt_4_6
                || out.floatingPointPrecision() != QDataStream::DoublePrecision)
    , m_grande(out.byteOrder() == QDataStream::BigEndian)
{
    if (!m_diretto)
        m_bytes.reserve(256);
}

PacchettoFlusso::~PacchettoFlusso()
{
    if (m_bytes.isEmpty())
        return;
    if (m_out.writeRawData(m_bytes.constData(), m_bytes.size()) != m_bytes.size())
        m_out.setStatus(QDataStream::WriteFailed);
}

template <typename T>
void PacchettoFlusso::intero(T value)
{
    char bytes[sizeof(T)];
    if (m_grande)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
    m_bytes.append(bytes, int(sizeof(T)));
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
        m_bytes.append(char(value ? 1 : 0));
    return *this;
}

PacchettoFlusso& PacchettoFlusso::operator<<(double value)
{
    if (m_diretto) {
        m_out << value;
    } else {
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
    intero(quint32(value.size() * 2));
    const ushort* units = value.utf16();
    for (int i = 0; i < value.size(); ++i)
        intero(quint16(units[i]));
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
