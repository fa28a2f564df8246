#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// An HTTP service on 127.0.0.1 at a port of the system's choice, for the
// network clients' tests: canned answers per method and path, every
// request recorded. It reads only what a request announces, up to a
// bound, answers from its socket's signals and never waits.
class ServizioProva : public QObject
{
    Q_OBJECT

public:
    struct Richiesta
    {
        QByteArray metodo;
        QByteArray percorso; // without the query
        QByteArray query;
        QHash<QByteArray, QByteArray> intestazioni; // names in lower case
        QByteArray corpo;
    };
    struct Risposta
    {
        int stato = 200;
        QByteArray corpo;
        QByteArray tipo = "application/json";
        bool mai = false; // keeps the connection open and never answers
    };
    struct Parte
    {
        QByteArray disposizione;
        QByteArray tipo;
        QByteArray corpo;
    };
    using Gestore = std::function<Risposta(const Richiesta&)>;

    static constexpr int kCorpoMassimo = 64 * 1024 * 1024;
    static constexpr int kIntestazioniMassime = 64 * 1024;

    explicit ServizioProva(QObject* parent = nullptr);

    bool inAscolto() const { return m_server.isListening(); }
    quint16 porta() const { return m_server.serverPort(); }
    // http://127.0.0.1:<port>
    QUrl origine() const;

    // The answers for method and path, given in turn; the last repeats.
    void rispondi(const QByteArray& metodo, const QByteArray& percorso, const QList<Risposta>& risposte);
    // Answers every request whose path starts with prefix.
    void rispondiPrefisso(const QByteArray& metodo, const QByteArray& prefisso, Gestore gestore);

    QList<Richiesta> richieste;
    int conta(const QByteArray& percorso) const;

    // The parts of a multipart/form-data body.
    static QList<Parte> parti(const Richiesta& request);

signals:
    void servita(int index);

private:
    void accetta();
    void leggi(QTcpSocket* socket);
    Risposta risposta(const Richiesta& request);

    QTcpServer m_server;
    QHash<QByteArray, QList<Risposta>> m_risposte;
    QHash<QByteArray, int> m_usate;
    QList<QPair<QByteArray, Gestore>> m_prefissi;
    QHash<QTcpSocket*, QByteArray> m_letto;
};
