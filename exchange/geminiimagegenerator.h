#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QImage;
class QJsonDocument;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The client of Gemini's image model: a picture with an instruction in,
// the picture of the answer out, saved in the per-user AI folder. The key
// travels in the "x-goog-api-key" header, never in an address, and no
// address with a query or body is ever logged.
class GeminiImageGenerator : public QObject
{
    Q_OBJECT

public:
    // What an edit came to; message is for the user, empty when it worked
    // or the user cancelled.
    struct Esito
    {
        bool salvata = false;
        bool annullata = false;
        QString messaggio;
    };
    // Waits until reply finishes; true when the user cancelled it. With
    // none, a wait that paints but takes no input.
    using Attesa = std::function<bool(QNetworkReply*)>;

    // origin: the service's https origin (or http to loopback); folder:
    // where answer pictures are written.
    GeminiImageGenerator(const QUrl& origin, const QString& folder, QObject* parent = nullptr);

    QUrl origine() const { return m_origine; }
    QString cartella() const { return m_cartella; }
    // Where the last edit answer is saved.
    QString fileRisposta() const;

    static const QString& modelloImmagini();
    // The models the text-to-image test probes, in order.
    static const QStringList& modelliProva();
    // An answer slower than this is given up.
    static constexpr int kTimeoutMs = 120000;

    Esito editImage(const QImage& image, const QString& prompt, const QString& apiKey,
                    const Attesa& attesa = Attesa());
    // Saves the first picture part of the first candidate as the edit's
    // answer; whether it did.
    bool parseResponse(const QJsonDocument& answer);
    void generateImage(const QString& prompt, const QString& apiKey);
    void handleResponse(QNetworkReply* reply);
    void testModel(const QString& model, const QString& apiKey);
    void listAvailableModels(const QString& apiKey);

private:
    QNetworkRequest richiesta(const QString& path, const QString& apiKey) const;
    QNetworkReply* inviaJson(const QString& path, const QString& apiKey, const QByteArray& body);
    bool pronta() const;

    QNetworkAccessManager* m_rete = nullptr;
    QUrl m_origine;
    QString m_cartella;
};
