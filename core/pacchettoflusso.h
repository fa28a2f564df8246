#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QVector>

// Values laid out as a stream writes them, then handed to it in one write:
// an element's record of many small fields costs the device one call. A
// stream of another form (single precision, an old version) takes the
// values one by one as usual.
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

private:
    template <typename T>
    void intero(T value);
    template <typename T>
    PacchettoFlusso& lista(const QVector<T>& values);

    QDataStream& m_out;
    bool m_diretto;
    bool m_grande;
    QByteArray m_bytes;
};
