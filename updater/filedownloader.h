#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

class QFile;
class QLabel;
class QProgressBar;
class MainWindow;

// Fetches the update archive with one GET into the cache folder, showing
// the progress in the window, then has it verified and installed.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    FileDownloader(const QUrl& url, const QString& targetPath, QProgressBar* bar, QLabel* label, QObject* window);
    ~FileDownloader() override;

    void startDownload();
    // Verifies and installs the archive, then restarts the program; true
    // when the new program started.
    bool unzip(const QString& archivePath);

    // Only http and https with a host are fetched.
    static bool indirizzoAccettato(const QUrl& url);

private slots:
    void downloadProgress(qint64 received, qint64 total);
    void downloadReadyRead();
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError code);

private:
    void fallisce(const QString& message);

    QNetworkReply* m_reply = nullptr;
    QNetworkAccessManager m_manager;
    QFile* m_file = nullptr;
    QString m_targetPath;
    QUrl m_url;
    QProgressBar* m_bar;
    QLabel* m_label;
    MainWindow* m_window;
};
