/*
 * Streams an update archive over HTTP into a file and, once it is complete, verifies, installs and
 * launches it. startDownload() opens the file and sends the request; the reply's signals then
 * append data, report progress and end in downloadFinished(), which either removes the partial
 * file or calls unzip(). The slots share m_file and m_reply, and a null m_reply means that no
 * transfer is running. Failures that end the update go through fallisce().
 */
#include "updater/filedownloader.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>

#include "updater/firmaarchivio.h"
#include "updater/installazione.h"
#include "updater/mainwindow.h"
#include "updater/tracce.h"

// The window becomes the parent and so deletes this object. m_window is null when the parent is
// not a MainWindow; the bar and label are used without a null test and must be valid during the
// transfer.
FileDownloader::FileDownloader(const QUrl& url, const QString& targetPath, QProgressBar* bar, QLabel* label,
                               QObject* window)
    : QObject(window)
    , m_targetPath(targetPath)
    , m_url(url)
    , m_bar(bar)
    , m_label(label)
    , m_window(qobject_cast<MainWindow*>(window))
{
}

FileDownloader::~FileDownloader()
{
    delete m_file;
}

bool FileDownloader::indirizzoAccettato(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

void FileDownloader::fallisce(const QString& message)
{
    if (!m_window)
        return;
    m_window->setTextInfo(QStringLiteral("Error"));
    m_window->enableUpdate(false);
    m_window->alertMessage(message);
}

void FileDownloader::startDownload()
{
    delete m_file;
    m_file = new QFile(m_targetPath);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fallisce(QStringLiteral("Error opening file:%1").arg(m_file->errorString()));
        return;
    }
    // A local file or any other scheme is no update address.
    if (!indirizzoAccettato(m_url)) {
        // The target was already created and truncated above, so a refused address must not leave
        // an empty file behind.
        m_file->close();
        m_file->remove();
        fallisce(tr("Download Fail:%1").arg(tr("indirizzo non valido «%1»").arg(m_url.toString())));
        return;
    }
    m_reply = m_manager.get(QNetworkRequest(m_url));
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloader::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownloader::downloadReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloader::downloadError);
}

void FileDownloader::downloadProgress(qint64 received, qint64 total)
{
    // A server that sent no length: the toolkit's last report gives the
    // bytes received as the total, which the server never said.
    if (m_reply && !m_reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        total = -1;
    const qint64 mib = 1048576;
    m_label->setText(tr("Downloading......%1/%2 MB").arg(received / mib).arg(qMax<qint64>(total, 0) / mib));
    if (m_window)
        m_window->setTextInfo(m_label->text());
    // Skips an unknown or zero total, which also avoids dividing by zero. The product is taken in
    // 64 bits before the cast: 3 MiB of 12 gives 25.
    if (total > 0)
        m_bar->setValue(int(received * 100 / total));
}

void FileDownloader::downloadReadyRead()
{
    m_bar->show();
    if (m_file && m_reply)
        m_file->write(m_reply->readAll());
}

// Only logs, because finished follows and downloadFinished() does the clean-up and tells the user
// once.
void FileDownloader::downloadError(QNetworkReply::NetworkError code)
{
    qCDebug(lcUpdater) << "download error" << code;
}

void FileDownloader::downloadFinished()
{
    // Cleared first, so that a repeated call returns at once. The reply is released with
    // deleteLater() because this slot runs inside its own signal.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    if (m_file) {
        // Takes whatever readyRead has not yet delivered. The file is closed next, so that unzip()
        // finds all of it when it reopens it by path.
        if (reply->error() == QNetworkReply::NoError)
            m_file->write(reply->readAll());
        m_file->close();
    }
    m_bar->hide();
    if (reply->error() != QNetworkReply::NoError) {
        // Half an archive is of no use to anyone.
        if (m_file)
            m_file->remove();
        fallisce(tr("Download Fail:%1").arg(reply->errorString()));
        return;
    }
    if (m_window)
        m_window->setTextInfo(tr("Download finished"));
    unzip(m_targetPath);
}

bool FileDownloader::unzip(const QString& archivePath)
{
    if (!m_window)
        return false;
    m_window->setTextInfo(tr("Unzip"));
    const PercorsiAggiornamento& paths = m_window->percorsi();
    // An empty string means accepted, here and from installa(). The check must come first, since
    // installing changes the program's folder.
    const QString refused = FirmaArchivio::verificaFile(archivePath, paths.chiavePubblica);
    if (!refused.isEmpty()) {
        fallisce(tr("Aggiornamento rifiutato: %1").arg(refused));
        return false;
    }
    Installazione installation(paths.radice, m_window->windowTitle());
    const QString failed = installation.installa(archivePath);
    if (!failed.isEmpty()) {
        fallisce(tr("Aggiornamento non installato: %1").arg(failed));
        return false;
    }
    // The old files stay aside until the new program has started.
    QString error;
    // If the new program does not start, the earlier files are put back before the error is shown;
    // conferma() is reached only after a successful start.
    if (!m_window->finshUpgrade(&error)) {
        installation.ripristina();
        fallisce(error);
        return false;
    }
    installation.conferma();
    return true;
}
