#include "exchange/imageuploader.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "core/cartelleimpostazioni.h"
#include "core/tracce.h"

ImageUploader::ImageUploader(QObject* parent)
    : QObject(parent)
    , m_rete(new QNetworkAccessManager(this))
{
}

void ImageUploader::uploadImage(const QString& filePath, const QString& url)
{
    const QUrl address(url, QUrl::StrictMode);
    QString reason;
    if (!CartelleImpostazioni::indirizzoAmmesso(address, false, &reason)) {
        qCCritical(lcTraccia).noquote() << reason;
        return;
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart description;
    description.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"description\""));
    description.setBody("Immagine caricata da Qt");
    multiPart->append(description);

    auto* file = new QFile(filePath, multiPart);
    if (!file->open(QIODevice::ReadOnly)) {
        qCCritical(lcTraccia) << "Impossibile aprire il file:" << filePath;
        delete multiPart;
        return;
    }
    QString name = QFileInfo(filePath).fileName();
    for (QChar& c : name)
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c < QLatin1Char(' '))
            c = QLatin1Char('_');
    QHttpPart picture;
    picture.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    picture.setHeader(QNetworkRequest::ContentDispositionHeader,
                      QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(name));
    picture.setBodyDevice(file);
    multiPart->append(picture);

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_rete->post(request, multiPart);
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this,
            [](qint64 sent, qint64 total) { qCDebug(lcTraccia) << "Upload:" << sent << "/" << total; });
    connect(reply, &QNetworkReply::finished, this, [reply] {
        if (reply->error() != QNetworkReply::NoError)
            qCCritical(lcTraccia) << "Errore Upload:" << reply->errorString();
        else
            qCDebug(lcTraccia) << "Upload completato:" << reply->readAll().size() << "byte";
        reply->deleteLater();
    });
}
