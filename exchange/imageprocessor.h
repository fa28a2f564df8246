#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The client of the local image-processing service: health check, upload,
// status polling, final status and download, each waited for in place.
// The service has no authentication to check, so it is reached on the
// loopback interface only; downloads land in a folder of the user's.
class ImageProcessor : public QObject
{
    Q_OBJECT

public:
    // baseUrl: the service on a loopback address; folder: where downloads go.
    ImageProcessor(const QUrl& baseUrl, const QString& folder, QObject* parent = nullptr);

    QUrl baseUrl() const { return m_base; }
    QString cartellaDownload() const;

    // Polls before giving up on a task, and the time a call may take.
    static constexpr int kControlliMassimi = 120;
    static constexpr int kTimeoutMs = 120000;

    bool checkServerActive();
    // The task id; null when the file does not open or the upload fails,
    // empty when the answer holds none.
    QString uploadImage(const QString& filePath);
    // Whether the task completed within the bound of polls.
    bool waitForProcessingComplete(const QString& taskId, int intervalMs);
    QJsonObject getFinalStatus(const QString& taskId);
    bool downloadProcessedImage(const QString& fileName);

private:
    QNetworkRequest richiesta(const QString& path, bool userAgent = true) const;
    bool ammesso() const;

    QNetworkAccessManager* m_rete = nullptr;
    QUrl m_base;
    QString m_cartella;
};
