/*
 * Plays a small HTTP/1.1 server on the loopback address. An accepted socket feeds its bytes into a
 * buffer of its own in m_letto. Once a whole request stands there it is parsed, recorded in
 * richieste, matched against the registered answers and announced with servita. Exact answers are
 * looked up before prefix handlers, and a request that matches neither gets a 404. It all runs
 * from socket signals, so the thread that owns the object needs a running event loop. A written
 * answer ends its connection.
 */
#include "servizioprova.h"

#include <QTcpSocket>

namespace {

// Joins method and path into one lookup key, as "GET /a". The space closes the method, so a prefix
// key matches only requests of the same method: "GET /a" fits "GET /abc" but not "POST /abc".
QByteArray chiave(const QByteArray& metodo, const QByteArray& percorso)
{
    return QByteArray(metodo + ' ' + percorso);
}

QByteArray frase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    default: return "Status";
    }
}

// Content-Length counts the bytes of corpo as given, and "Connection: close" tells the client to
// open a new connection for its next request.
void scrivi(QTcpSocket* socket, const ServizioProva::Risposta& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.stato) + ' ' + frase(answer.stato) + "\r\n";
    head += "Content-Type: " + answer.tipo + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.corpo.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(QByteArray(head + answer.corpo));
    // Closes only after the bytes just queued have been written, so the answer is not cut short.
    socket->disconnectFromHost();
}

} // namespace

ServizioProva::ServizioProva(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ServizioProva::accetta);
    // Port 0 lets the system pick a free one, so test programs can run side by side; porta() tells
    // which it was.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl ServizioProva::origine() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(porta()));
}

void ServizioProva::rispondi(const QByteArray& metodo, const QByteArray& percorso, const QList<Risposta>& risposte)
{
    m_risposte.insert(chiave(metodo, percorso), risposte);
    // The count of answers used starts again, so a list set anew for a known key is given from its
    // first entry.
    m_usate.remove(chiave(metodo, percorso));
}

void ServizioProva::rispondiPrefisso(const QByteArray& metodo, const QByteArray& prefisso, Gestore gestore)
{
    m_prefissi.append({chiave(metodo, prefisso), std::move(gestore)});
}

int ServizioProva::conta(const QByteArray& percorso) const
{
    int n = 0;
    for (const Richiesta& r : richieste)
        n += r.percorso == percorso;
    return n;
}

void ServizioProva::accetta()
{
    // One newConnection may stand for several waiting connections, hence the loop until none is
    // left.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leggi(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Buffers are keyed by the socket's address; dropping the entry here keeps a later
            // socket at the same address from inheriting old bytes.
            m_letto.remove(socket);
            socket->deleteLater();
        });
    }
}

// Runs on each readyRead and starts over from the buffered bytes: an unfinished request stays in
// the buffer and is parsed again when more arrives. A request refused with 400 or 413 is neither
// recorded nor announced.
void ServizioProva::leggi(QTcpSocket* socket)
{
    QByteArray& data = m_letto[socket];
    data += socket->readAll();
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0) {
        if (data.size() > kIntestazioniMassime)
            scrivi(socket, {413, {}, "text/plain", false});
        return;
    }
    Richiesta request;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // takes off.
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    // value() gives an empty array for a missing word, so a malformed request line ends in empty
    // fields and not in an index out of range.
    request.metodo = first.value(0);
    const QByteArray target = first.value(1);
    // "/a?x=1" gives the path "/a" and the query "x=1"; answers are chosen by the path alone.
    const int q = target.indexOf('?');
    request.percorso = q < 0 ? target : target.left(q);
    request.query = q < 0 ? QByteArray() : target.mid(q + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Lines without a colon, or with nothing before it, are skipped. A repeated name keeps its
        // last value.
        if (colon > 0)
            request.intestazioni.insert(lines.at(i).left(colon).trimmed().toLower(),
                                        lines.at(i).mid(colon + 1).trimmed());
    }
    // Every client here announces its body's length.
    if (request.intestazioni.contains("transfer-encoding")) {
        scrivi(socket, {400, {}, "text/plain", false});
        return;
    }
    bool ok = false;
    // A request without the header counts as having no body. Text that is no number clears ok and
    // is refused like a length that is too large.
    const qint64 length = request.intestazioni.value("content-length", "0").toLongLong(&ok);
    if (!ok || length < 0 || length > kCorpoMassimo) {
        scrivi(socket, {413, {}, "text/plain", false});
        return;
    }
    // The 4 is the blank line's "\r\n\r\n". With end at 100 and a length of 10, the buffer must
    // hold 114 bytes.
    if (data.size() - end - 4 < length)
        return; // the rest of the body comes with a later readyRead
    // The narrowing to int loses nothing, since length was held to kCorpoMassimo above.
    request.corpo = data.mid(end + 4, int(length));
    // Emptied before answering, or the next readyRead would serve the same request again. Bytes
    // beyond the announced body go with it.
    data.clear();
    // Recorded before the answer is chosen, so a handler already finds the request in richieste.
    richieste.append(request);
    const Risposta answer = risposta(request);
    if (!answer.mai)
        scrivi(socket, answer);
    // Sent for an answer marked mai as well, which lets a test learn that the request came in
    // although nothing was written back.
    emit servita(richieste.size() - 1);
}

ServizioProva::Risposta ServizioProva::risposta(const Richiesta& request)
{
    const QByteArray key = chiave(request.metodo, request.percorso);
    const auto it = m_risposte.constFind(key);
    // An empty list counts as no exact answer and leaves the request to the prefixes.
    if (it != m_risposte.constEnd() && !it->isEmpty()) {
        int& used = m_usate[key];
        // With two answers, four calls take the entries 0, 1, 1, 1.
        const Risposta answer = it->at(qMin(used, it->size() - 1));
        ++used;
        return answer;
    }
    // The first registered prefix that fits wins, so a narrower one must be registered before a
    // wider one.
    for (const auto& prefix : qAsConst(m_prefissi))
        if (key.startsWith(prefix.first))
            return prefix.second(request);
    return {404, "{}", "application/json", false};
}

// Walks from delimiter to delimiter. With boundary "b" the body "--b\r\nH: x\r\n\r\nAB\r\n--b--"
// gives one part whose corpo is "AB". Without a boundary in the content type the list is empty.
QList<ServizioProva::Parte> ServizioProva::parti(const Richiesta& request)
{
    QList<Parte> result;
    const QByteArray type = request.intestazioni.value("content-type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return result;
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = request.corpo;
    int from = body.indexOf(delimiter);
    while (from >= 0) {
        from += delimiter.size();
        // Two dashes right after the delimiter mark the end of the body.
        if (body.mid(from, 2) == "--")
            break;
        from += 2; // CRLF after the delimiter
        // The line break before a delimiter belongs to the delimiter, so it is searched for
        // together with it and stays out of the part's bytes. A part with no delimiter after it is
        // dropped.
        const int next = body.indexOf(QByteArray("\r\n" + delimiter), from);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(from, next - from);
        const int split = chunk.indexOf("\r\n\r\n");
        Parte part;
        for (const QByteArray& line : chunk.left(split).split('\n')) {
            const QByteArray l = line.trimmed();
            // Only the copy used for comparing is in lower case; the stored value keeps its
            // letters. 20 and 13 are the lengths of the two header names with their colons.
            if (l.toLower().startsWith("content-disposition:"))
                part.disposizione = l.mid(20).trimmed();
            else if (l.toLower().startsWith("content-type:"))
                part.tipo = l.mid(13).trimmed();
        }
        part.corpo = split < 0 ? QByteArray() : chunk.mid(split + 4);
        result.append(part);
        // Steps over the line break only, so that from stands on the delimiter, as the top of the
        // loop expects.
        from = next + 2;
    }
    return result;
}
