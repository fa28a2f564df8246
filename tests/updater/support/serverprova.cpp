#include "serverprova.h"

#include <QTcpSocket>

ServerProva::ServerProva(const QByteArray& body, Modo modo)
    : m_body(body)
    , m_modo(modo)
{
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &ServerProva::rispondi);
}

QString ServerProva::indirizzo(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void ServerProva::rispondi()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The whole request head, then one answer.
            if (!socket->peek(1 << 16).contains("\r\n\r\n") || socket->property("risposto").toBool())
                return;
            socket->setProperty("risposto", true);
            ++m_richieste;
            QByteArray head;
            if (m_modo == NonTrovato) {
                head = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                socket->write(head);
            } else if (m_modo == ConLunghezza) {
                head = "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: "
                       + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n";
                socket->write(head + m_body);
            } else {
                // HTTP/1.0 without a length: the body ends with the connection.
                head = "HTTP/1.0 200 OK\r\nContent-Type: application/zip\r\n\r\n";
                socket->write(head + m_body);
            }
            socket->disconnectFromHost();
        });
    }
}
