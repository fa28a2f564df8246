#pragma once

#include <QByteArray>
#include <QTcpServer>

// A web server on 127.0.0.1 that answers every GET with one body, with or
// without its length, or with 404.
class ServerProva : public QTcpServer
{
public:
    enum Modo { ConLunghezza, SenzaLunghezza, NonTrovato };

    explicit ServerProva(const QByteArray& body, Modo modo = ConLunghezza);
    QString indirizzo(const QString& path = QStringLiteral("/VeltoCad_upgrade.zip")) const;
    int richieste() const { return m_richieste; }

private:
    void rispondi();

    QByteArray m_body;
    Modo m_modo;
    int m_richieste = 0;
};
