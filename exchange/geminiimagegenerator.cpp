/*
 * Sends prompts and pictures to the Gemini REST service as JSON and writes the base64 pictures of
 * its answers to PNG files. An edit blocks in a wait until its reply is finished and reports the
 * outcome in an Esito; generation, the model probes and the model listing return at once, finish
 * in a lambda on the reply's finished signal and report only to the log. Both picture paths share
 * the request building, the lookup of the first candidate and the bounded decoding. They differ in
 * the file: edits overwrite one fixed name, generated pictures get a name made from the time.
 */
#include "exchange/geminiimagegenerator.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTime>

#include "core/tracce.h"

namespace {

// No answer of the service is this large; a picture claiming more is not
// decoded at all.
constexpr int kLatoMassimo = 16384;
// 67,108,864 pixels. The side limit alone would let through 16384 x 16384, four times as many;
// 16384 x 4096 is exactly at the bound and still accepted.
constexpr qint64 kPixelMassimi = qint64(64) * 1024 * 1024;

// Decodes a base64 picture, or returns a null image when the data is unreadable or too large. A
// null format lets QImageReader detect the type from the content.
QImage decodifica(const QByteArray& base64, const char* format)
{
    QByteArray bytes = QByteArray::fromBase64(base64);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The size comes from the picture's header, before any pixels are decoded, so an oversized
    // picture is turned away without its memory being allocated. An unreadable header gives an
    // invalid size.
    const QSize size = reader.size();
    // The cast to qint64 makes the product 64-bit, so the comparison does not depend on the range
    // of int.
    if (!size.isValid() || size.width() > kLatoMassimo || size.height() > kLatoMassimo
        || qint64(size.width()) * size.height() > kPixelMassimi)
        return {};
    return reader.read();
}

QJsonObject contenuto(const QJsonArray& parts)
{
    return QJsonObject{{QStringLiteral("parts"), parts}};
}

QByteArray corpo(const QJsonArray& parts, QJsonDocument::JsonFormat format)
{
    const QJsonObject root{{QStringLiteral("contents"), QJsonArray{contenuto(parts)}}};
    return QJsonDocument(root).toJson(format);
}

// The parts of the first candidate; empty when the answer has none.
QJsonArray partiPrimoCandidato(const QJsonObject& top)
{
    // A missing key or a value of another type turns into an empty object or array at each step,
    // so a malformed answer ends as an empty list without further checks.
    const QJsonArray candidates = top.value(QLatin1String("candidates")).toArray();
    if (candidates.isEmpty())
        return {};
    return candidates.first().toObject().value(QLatin1String("content")).toObject().value(QLatin1String("parts")).toArray();
}

// The default wait for editImage. It offers no way to cancel, so the result is always false.
bool attendiSenzaInput(QNetworkReply* reply)
{
    // A finished reply does not signal again; entering the loop then would wait for a quit that
    // never comes.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return false;
}

// Gives 0 when no HTTP answer arrived, because the attribute is then unset. editImage relies on
// this to tell an unreachable service from an HTTP error.
int statoHttp(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

GeminiImageGenerator::GeminiImageGenerator(const QUrl& origin, const QString& folder, QObject* parent)
    : QObject(parent)
    , m_rete(new QNetworkAccessManager(this))
    , m_origine(origin)
    , m_cartella(folder)
{
}

QString GeminiImageGenerator::fileRisposta() const
{
    return m_cartella + QStringLiteral("/rispostaGemini.png");
}

const QString& GeminiImageGenerator::modelloImmagini()
{
    static const QString model = QStringLiteral("gemini-2.5-flash-image");
    return model;
}

const QStringList& GeminiImageGenerator::modelliProva()
{
    static const QStringList models = {QStringLiteral("gemini-1.5-flash"), QStringLiteral("gemini-1.5-pro"),
                                       QStringLiteral("gemini-2.0-flash"), QStringLiteral("gemini-pro"),
                                       QStringLiteral("gemini-2.5-flash")};
    return models;
}

// The host is tested separately because a relative address such as "/v1" is valid for QUrl yet
// names no server.
bool GeminiImageGenerator::pronta() const
{
    return m_origine.isValid() && !m_origine.host().isEmpty();
}

QNetworkRequest GeminiImageGenerator::richiesta(const QString& path, const QString& apiKey) const
{
    QUrl url = m_origine;
    QString base = url.path();
    // The paths passed in start with a slash, so trailing ones are cut from the base: "/proxy/"
    // and "/v1beta/models" join as "/proxy/v1beta/models", without a double slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    // Drops any query the origin came with.
    url.setQuery(QString());
    QNetworkRequest request(url);
    // In a header the key stays out of addresses, logs and Qt's own errors.
    request.setRawHeader("x-goog-api-key", apiKey.toUtf8());
    // A redirect would carry the key's header elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt aborts the transfer when no bytes move for this long, and the reply then ends with
    // OperationCanceledError, which editImage reports as the two-minute timeout.
    request.setTransferTimeout(kTimeoutMs);
    return request;
}

// The caller takes over the reply and has to release it with deleteLater once it is finished.
QNetworkReply* GeminiImageGenerator::inviaJson(const QString& path, const QString& apiKey, const QByteArray& body)
{
    QNetworkRequest request = richiesta(path, apiKey);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return m_rete->post(request, body);
}

// Sends the prompt and the picture as two parts of one message and waits for the answer. On
// success salvata is set and the picture is at fileRisposta(); a cancel sets annullata and leaves
// the message empty; every other failure fills the message.
GeminiImageGenerator::Esito GeminiImageGenerator::editImage(const QImage& image, const QString& prompt,
                                                            const QString& apiKey, const Attesa& attesa)
{
    Esito esito;
    if (!pronta()) {
        esito.messaggio = tr("L'indirizzo del servizio di immagini non è valido.");
        return esito;
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const QJsonObject picture{{QStringLiteral("mime_type"), QStringLiteral("image/png")},
                              {QStringLiteral("data"), QString::fromLatin1(png.toBase64())}};
    // The base64 text is a copy, so the raw PNG can be dropped before the request body is built.
    png.clear();
    const QJsonArray parts{QJsonObject{{QStringLiteral("text"), prompt}},
                           QJsonObject{{QStringLiteral("inline_data"), picture}}};
    QNetworkReply* reply = inviaJson(QStringLiteral("/v1beta/models/%1:generateContent").arg(modelloImmagini()),
                                     apiKey, corpo(parts, QJsonDocument::Compact));
    // The reply is read right after this, so a wait supplied by the caller must return only when
    // the reply is finished or aborted.
    const bool cancelled = attesa ? attesa(reply) : attendiSenzaInput(reply);
    // An aborted reply may already be closed, and reading a closed device only yields a Qt
    // warning. Everything needed later is copied out here, before the reply is given up for
    // deletion.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const int status = statoHttp(reply);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();

    // The order of the cases matters. A user's cancel that aborts the reply also leaves
    // OperationCanceledError, so cancelled is tested first or it would read as a timeout. Status
    // 400 counts as a refused key only when the body names API_KEY_INVALID; any other 400 falls to
    // the general HTTP message.
    if (error != QNetworkReply::NoError || cancelled) {
        // The address has no query and the body is left out: neither may
        // carry the key into a log.
        qCDebug(lcTraccia) << "ERRORE:" << errorText << "HTTP" << status;
        qCDebug(lcTraccia) << "Risposta server:" << body.size() << "byte";
        if (cancelled)
            esito.annullata = true;
        else if (error == QNetworkReply::OperationCanceledError)
            esito.messaggio = tr("Il servizio di immagini non ha risposto entro due minuti.");
        else if (status == 401 || status == 403
                 || (status == 400 && body.contains("API_KEY_INVALID")))
            esito.messaggio = tr("La chiave AI è stata rifiutata dal servizio (HTTP %1): inseriscila di "
                                 "nuovo con \"Chiave AI\".")
                                  .arg(status);
        else if (status != 0)
            esito.messaggio = tr("Il servizio di immagini ha risposto con un errore (HTTP %1).").arg(status);
        else
            esito.messaggio = tr("Il servizio di immagini non è raggiungibile: %1").arg(errorText);
        return esito;
    }
    // A body that is not JSON gives a null document, which parseResponse finds to have no parts,
    // so it needs no check of its own.
    esito.salvata = parseResponse(QJsonDocument::fromJson(body));
    if (!esito.salvata)
        esito.messaggio = tr("La risposta del servizio non contiene un'immagine.");
    return esito;
}

bool GeminiImageGenerator::parseResponse(const QJsonDocument& answer)
{
    const QJsonArray parts = partiPrimoCandidato(answer.object());
    for (const QJsonValue& part : parts) {
        const QJsonObject object = part.toObject();
        if (!object.contains(QLatin1String("inlineData")))
            continue;
        // The first picture part decides, even when it does not decode.
        const QJsonObject data = object.value(QLatin1String("inlineData")).toObject();
        const QImage picture = decodifica(data.value(QLatin1String("data")).toString().toLatin1(), "PNG");
        if (picture.isNull())
            return false;
        qCDebug(lcTraccia) << "Immagine salvata:" << picture.size();
        // mkpath also succeeds when the folder already exists. The picture of the previous edit is
        // overwritten.
        return QDir().mkpath(m_cartella) && picture.save(fileRisposta(), "PNG");
    }
    return false;
}

// Starts one request per probe model and then the image request, without waiting for any of them:
// with the five models listed, six requests per call. The probes only write to the log; their
// outcome changes neither the model used nor whether the image is asked for.
void GeminiImageGenerator::generateImage(const QString& prompt, const QString& apiKey)
{
    if (!pronta()) {
        qCWarning(lcTraccia) << "Indirizzo del servizio di immagini non valido";
        return;
    }
    for (const QString& model : modelliProva())
        testModel(model, apiKey);
    const QString text = QStringLiteral("Genera un'immagine di: ") + prompt;
    const QJsonArray parts{QJsonObject{{QStringLiteral("text"), text}}};
    QNetworkReply* reply = inviaJson(QStringLiteral("/v1beta/models/%1:generateContent").arg(modelloImmagini()),
                                     apiKey, corpo(parts, QJsonDocument::Indented));
    // With this as context the lambda does not run once the generator is destroyed. It also
    // releases the reply, which handleResponse leaves alone.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        handleResponse(reply);
        reply->deleteLater();
    });
}

// Expects a finished reply and reads its body, so it can handle a given reply only once.
void GeminiImageGenerator::handleResponse(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qCCritical(lcTraccia) << "Errore di rete:" << reply->errorString() << "HTTP" << statoHttp(reply);
        qCCritical(lcTraccia) << "Body errore:" << reply->readAll().size() << "byte";
        return;
    }
    const QByteArray body = reply->readAll();
    qCDebug(lcTraccia) << "Risposta ricevuta:" << body.size() << "byte";
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(lcTraccia) << "JSON non valido:" << parseError.errorString();
        return;
    }
    const QJsonArray parts = partiPrimoCandidato(document.object());
    for (const QJsonValue& part : parts) {
        if (!part.isObject() || !part.toObject().contains(QLatin1String("inlineData")))
            continue;
        const QJsonObject data = part.toObject().value(QLatin1String("inlineData")).toObject();
        const QString mime = data.value(QLatin1String("mimeType")).toString();
        // Here the first part that decodes wins.
        const QImage picture = decodifica(data.value(QLatin1String("data")).toString().toLatin1(), nullptr);
        if (picture.isNull())
            continue;
        // The name carries the time down to the second: 14:05:09 gives output_140509.png. A file
        // already having that name is overwritten.
        const QString name =
            m_cartella + QStringLiteral("/output_") + QTime::currentTime().toString(QStringLiteral("hhmmss"))
            + QStringLiteral(".png");
        // When the folder or the file cannot be written, the loop goes on to the next part.
        if (QDir().mkpath(m_cartella) && picture.save(name, "PNG")) {
            qCDebug(lcTraccia) << "Immagine salvata:" << name << "(mime:" << mime << ")";
            return;
        }
    }
    qCWarning(lcTraccia) << "Nessun inlineData trovato nella risposta";
}

void GeminiImageGenerator::testModel(const QString& model, const QString& apiKey)
{
    if (!pronta())
        return;
    const QJsonArray parts{QJsonObject{{QStringLiteral("text"), QStringLiteral("Test")}}};
    QNetworkReply* reply = inviaJson(QStringLiteral("/v1beta/models/%1:generateContent").arg(model), apiKey,
                                     corpo(parts, QJsonDocument::Compact));
    // The model is captured by value, because the caller's string may be gone when the reply
    // finishes.
    connect(reply, &QNetworkReply::finished, this, [reply, model] {
        qCDebug(lcTraccia) << "=== TEST" << model << "===";
        const QByteArray body = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) {
            qCCritical(lcTraccia) << "❌" << model << "fallito:" << reply->errorString();
            qCCritical(lcTraccia) << "Body:" << body.size() << "byte";
        } else {
            qCDebug(lcTraccia) << "✅ SUCCESSO!" << model;
            qCDebug(lcTraccia) << "Risposta:" << body.size() << "byte";
        }
        reply->deleteLater();
    });
}

void GeminiImageGenerator::listAvailableModels(const QString& apiKey)
{
    if (!pronta())
        return;
    QNetworkReply* reply = m_rete->get(richiesta(QStringLiteral("/v1beta/models"), apiKey));
    connect(reply, &QNetworkReply::finished, this, [reply] {
        if (reply->error() != QNetworkReply::NoError) {
            qCCritical(lcTraccia) << "Errore listModels:" << reply->errorString();
        } else {
            // The names alone: the rest of the body is of no use in a log.
            QStringList names;
            const QJsonArray models =
                QJsonDocument::fromJson(reply->readAll()).object().value(QLatin1String("models")).toArray();
            // An entry without a name adds an empty line to the list.
            for (const QJsonValue& model : models)
                names << model.toObject().value(QLatin1String("name")).toString();
            qCDebug(lcTraccia).noquote() << QStringLiteral("MODELLO DISPONIBILI:\n") + names.join(QLatin1Char('\n'));
        }
        reply->deleteLater();
    });
}
