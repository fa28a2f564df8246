/*
 * Drives an image processing service over HTTP, one blocking call per step. The usual path is the
 * health check, the upload, which yields a task id, the polling of that task until it is
 * completed, its final status, and the download of a result into the processed_downloads folder.
 * No task is remembered between calls, so the caller carries the id and the file name from one
 * step to the next. Each step checks the base address before it sends anything, and waits in a
 * local event loop.
 */
#include "exchange/imageprocessor.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include "core/cartelleimpostazioni.h"
#include "core/tracce.h"

namespace {

// The window keeps painting while a call waits, but takes no input: the
// user cannot start a second run inside the first.
void attendi(QNetworkReply* reply)
{
    // The finished signal has already gone by then, and a loop started now would never be told to
    // quit.
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// A negative time counts as 0, which still gives the event loop one turn.
void pausa(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The name of a multipart part's file, kept inside its quotes.
QString nomeNelCampo(const QString& name)
{
    // The name goes into a quoted header value, where a quote would end it and a line break would
    // start a new header line: a"b\c.png becomes a_b_c.png.
    QString safe = name;
    for (QChar& c : safe)
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c < QLatin1Char(' '))
            c = QLatin1Char('_');
    return safe;
}

} // namespace

ImageProcessor::ImageProcessor(const QUrl& baseUrl, const QString& folder, QObject* parent)
    : QObject(parent)
    , m_rete(new QNetworkAccessManager(this))
    , m_base(baseUrl)
    , m_cartella(folder)
{
}

QString ImageProcessor::cartellaDownload() const
{
    return m_cartella + QStringLiteral("/processed_downloads");
}

// Logs the reason when the base address is refused. Callers then return their failure value
// without sending a request.
bool ImageProcessor::ammesso() const
{
    QString reason;
    if (CartelleImpostazioni::indirizzoAmmesso(m_base, true, &reason))
        return true;
    qCWarning(lcTraccia).noquote() << reason;
    return false;
}

QNetworkRequest ImageProcessor::richiesta(const QString& path, bool userAgent) const
{
    QUrl url = m_base;
    // The path replaces the base address's own path instead of being appended to it, so a base
    // path such as "/api" is not kept.
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    QNetworkRequest request(url);
    if (userAgent)
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("DesktopApp/1.0"));
    // Redirects are not followed; the 3xx answer itself becomes the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    return request;
}

bool ImageProcessor::checkServerActive()
{
    if (!ammesso())
        return false;
    QNetworkReply* reply = m_rete->get(richiesta(QStringLiteral("/health")));
    attendi(reply);
    // The status is compared as well because a redirect or a 204 also finishes without a network
    // error.
    const bool active = reply->error() == QNetworkReply::NoError
                        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    if (active) {
        qCInfo(lcTraccia) << "Server attivo:" << reply->request().url();
    } else {
        qCWarning(lcTraccia) << "Server non attivo:" << reply->request().url();
        qCWarning(lcTraccia) << "Errore:" << reply->errorString();
    }
    reply->deleteLater();
    return active;
}

// Posts the file as a multipart form and returns the task id. A null string means that the upload
// did not succeed, an empty one that the answer held no usable id; isNull() tells them apart,
// isEmpty() does not.
QString ImageProcessor::uploadImage(const QString& filePath)
{
    if (!ammesso())
        return QString();
    auto* file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcTraccia) << "Impossibile aprire file:" << filePath;
        file->deleteLater();
        return QString();
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                       .arg(nomeNelCampo(QFileInfo(filePath).fileName())));
    part.setBodyDevice(file);
    // The body is read from the file while the request is running, so file and multipart must live
    // as long as the reply. The file belongs to the multipart and the multipart to the reply, so
    // deleting the reply frees all three.
    file->setParent(multiPart);
    multiPart->append(part);
    QNetworkReply* reply = m_rete->post(richiesta(QStringLiteral("/upload")), multiPart);
    multiPart->setParent(reply);
    // Qt passes a total of -1 when the size is unknown, so the percentage is worked out only for a
    // positive total: 50 of 200 bytes logs 25%.
    connect(reply, &QNetworkReply::uploadProgress, this, [](qint64 sent, qint64 total) {
        if (total > 0)
            qCInfo(lcTraccia).nospace() << "Upload progress: " << sent * 100 / total << "% (" << sent << "/"
                                        << total << " bytes)";
        else
            qCInfo(lcTraccia).nospace() << "Upload progress: " << sent << " bytes";
    });
    attendi(reply);
    const QByteArray body = reply->readAll();
    const bool failed = reply->error() != QNetworkReply::NoError;
    if (failed) {
        qCWarning(lcTraccia) << "Upload fallito:" << reply->errorString();
        qCWarning(lcTraccia) << "Risposta:" << body.size() << "byte";
    }
    reply->deleteLater();
    if (failed)
        return QString();
    // Only a JSON string counts as an id; a number is treated as missing.
    const QJsonValue id = QJsonDocument::fromJson(body).object().value(QLatin1String("task_id"));
    QString taskId = id.isString() ? id.toString() : QString();
    if (taskId.isEmpty()) {
        qCWarning(lcTraccia) << "task_id non trovato nella risposta";
        // Empty, not null: the upload went through.
        return QString(QLatin1String(""));
    }
    return taskId;
}

bool ImageProcessor::waitForProcessingComplete(const QString& taskId, int intervalMs)
{
    if (taskId.isEmpty()) {
        qCWarning(lcTraccia) << "task_id vuoto";
        return false;
    }
    if (!ammesso())
        return false;
    const QNetworkRequest request = richiesta(QStringLiteral("/upload/%1/status").arg(taskId));
    qCDebug(lcTraccia) << "start";
    // Each pause runs on a timer in the event loop, so the windows repaint;
    // a service that never completes is given up after the bound.
    for (int poll = 0; poll < kControlliMassimi; ++poll) {
        // The first check runs at once, so three checks would have two pauses between them.
        if (poll > 0)
            pausa(intervalMs);
        QNetworkReply* reply = m_rete->get(request);
        attendi(reply);
        const QByteArray body = reply->readAll();
        const bool ok = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        // A failed request counts as not completed yet, so a brief network error uses up one check
        // instead of ending the wait. Only a JSON true completes the task; 1 or "true" does not.
        const bool completed =
            ok && QJsonDocument::fromJson(body).object().value(QLatin1String("completed")).toBool(false);
        if (completed) {
            qCInfo(lcTraccia) << "\nElaborazione completata";
            qCInfo(lcTraccia) << "Risposta finale:" << body.size() << "byte";
            return true;
        }
        qCDebug(lcTraccia) << ".";
    }
    qCWarning(lcTraccia) << "Elaborazione non completata dopo" << kControlliMassimi << "controlli";
    return false;
}

// An empty object stands for a refused address, a failed request or an answer that is not a JSON
// object.
QJsonObject ImageProcessor::getFinalStatus(const QString& taskId)
{
    if (!ammesso())
        return {};
    QNetworkReply* reply = m_rete->get(richiesta(QStringLiteral("/upload/%1/status").arg(taskId), false));
    attendi(reply);
    const QByteArray body = reply->readAll();
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok ? QJsonDocument::fromJson(body).object() : QJsonObject();
}

bool ImageProcessor::downloadProcessedImage(const QString& fileName)
{
    // Only the last component names the file here, so that no name of the
    // service writes outside the download folder.
    const int slash = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    // Without a separator slash is -1 and the whole name is kept. A name ending in a separator
    // leaves nothing and is refused below. The request still uses the full name: "out/a.png" is
    // fetched under that path and stored as a.png.
    const QString local = fileName.mid(slash + 1);
    if (local.isEmpty() || local == QLatin1String(".") || local == QLatin1String("..")) {
        qCWarning(lcTraccia) << "fileName vuoto";
        return false;
    }
    if (!ammesso())
        return false;
    const QString folder = cartellaDownload();
    QDir().mkpath(folder);
    QNetworkReply* reply = m_rete->get(richiesta(QStringLiteral("/files/") + fileName));
    attendi(reply);
    const QByteArray body = reply->readAll();
    const bool ok = reply->error() == QNetworkReply::NoError;
    if (!ok)
        qCWarning(lcTraccia) << "Download fallito:" << reply->errorString();
    reply->deleteLater();
    if (!ok)
        return false;
    const QString target = folder + QLatin1Char('/') + local;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier download of the same name untouched.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        qCWarning(lcTraccia) << "Impossibile scrivere file:" << target;
        return false;
    }
    qCInfo(lcTraccia) << "File salvato in:" << target;
    return true;
}
