#pragma once

#include <QObject>
#include <QString>

class QDataStream;

// The state of one read: why it stopped and how deep its item tree nests
// where it stands. It belongs to the device being read, made when first
// needed and gone with it: every record reader below the one that opened
// the file reaches it through the stream it is handed, and no read ever
// sees what an earlier one left.
class StatoLettura : public QObject
{
    Q_OBJECT

public:
    // The state of the read of in; null for a stream with no device.
    static StatoLettura* di(QDataStream& in);
    // The state already made for in's read, if any.
    static const StatoLettura* trovato(const QDataStream& in);

    // Why the read stopped, when the reader knew more than "damaged": the
    // first reason given.
    QString errore() const { return m_errore; }
    void annotaErrore(const QString& why);

    // Depth of the item tree at the record being read.
    int profondita() const { return m_profondita; }
    void entra() { ++m_profondita; }
    void esci();

private:
    explicit StatoLettura(QObject* device);

    QString m_errore;
    int m_profondita = 0;
};
