// The addresses of the outside services the program talks to.

#include "core/cartelleimpostazioni.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CartelleImpostazioni", text);
}

bool loopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

const char* const CartelleImpostazioni::kChiaveServizioAI = "link_ai_immagini";
const char* const CartelleImpostazioni::kChiaveServizioLocale = "link_servizio_immagini";

QUrl CartelleImpostazioni::servizioAIPredefinito()
{
    return QUrl(QStringLiteral("https://generativelanguage.googleapis.com"));
}

QUrl CartelleImpostazioni::servizioLocalePredefinito()
{
    return QUrl(QStringLiteral("http://127.0.0.1:8080"));
}

QString CartelleImpostazioni::cartellaAI()
{
    return cartellaUtente() + QStringLiteral("/ai");
}

bool CartelleImpostazioni::indirizzoAmmesso(const QUrl& url, bool loopbackOnly, QString* reason)
{
    QString why;
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty())
        why = tr("non è un indirizzo valido");
    else if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        why = tr("si accettano solo indirizzi https, o http verso questo computer");
    else if (!url.userInfo().isEmpty())
        why = tr("non può contenere nome utente o password");
    else if (loopbackOnly && !loopback(url.host()))
        why = tr("il servizio locale si raggiunge solo su questo computer");
    else if (scheme == QLatin1String("http") && !loopback(url.host()))
        why = tr("si accettano solo indirizzi https, o http verso questo computer");
    if (why.isEmpty())
        return true;
    if (reason)
        *reason = tr("Indirizzo del servizio rifiutato (%1): %2")
                      .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment),
                           why);
    return false;
}

QUrl CartelleImpostazioni::indirizzoServizio(const QString& path, const QString& key, const QUrl& fallback,
                                             bool loopbackOnly, QString* reason)
{
    QUrl url = fallback;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(key);
        if (value.isString())
            url = QUrl(value.toString(), QUrl::StrictMode);
    }
    if (!indirizzoAmmesso(url, loopbackOnly, reason))
        return {};
    // The services' paths replace the origin's own; a query would only
    // leak into logs.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}
