#pragma once

#include <QDataStream>
#include <QString>
#include <QVector>
#include <QtEndian>

// Values laid out as a stream writes them, then handed to it in one write:
// an element's record of many small fields costs the device one call. They
// gather in the object itself, with no allocation; a record longer than
// that goes out in pieces, in order. A stream of another form (single
// precision, an old version) takes the values one by one as usual.
class PacchettoFlusso
{
public:
    explicit PacchettoFlusso(QDataStream& out);
    // Writes what is gathered.
    ~PacchettoFlusso();
    PacchettoFlusso(const PacchettoFlusso&) = delete;
    PacchettoFlusso& operator=(const PacchettoFlusso&) = delete;

    PacchettoFlusso& operator<<(qint16 value);
    PacchettoFlusso& operator<<(qint32 value);
    PacchettoFlusso& operator<<(bool value);
    PacchettoFlusso& operator<<(double value);
    PacchettoFlusso& operator<<(const QString& value);
    PacchettoFlusso& operator<<(const QVector<double>& values);
    PacchettoFlusso& operator<<(const QVector<int>& values);
    PacchettoFlusso& operator<<(const QVector<bool>& values);
    PacchettoFlusso& operator<<(const QVector<QString>& values);
    // Bytes already laid out for this stream, as they stand.
    PacchettoFlusso& grezzi(const char* data, int size);

private:
    template <typename T>
    void intero(T value)
    {
        if (m_usati + int(sizeof(T)) > kSpazio)
            scarica();
        if (m_grande)
            qToBigEndian(value, m_spazio + m_usati);
        else
            qToLittleEndian(value, m_spazio + m_usati);
        m_usati += int(sizeof(T));
    }
    template <typename T>
    PacchettoFlusso& lista(const QVector<T>& values);
    void scarica();

    static constexpr int kSpazio = 1024;
    QDataStream& m_out;
    bool m_diretto;
    bool m_grande;
    int m_usati = 0;
    char m_spazio[kSpazio];
};
