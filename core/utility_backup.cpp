// Rotating backup copies of documents.

#include "core/utility.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// One backup found on disk. The stamp stays text because its fixed 14 digits, year first, sort as
// text in time order; the counter is a number so that 10 ranks above 9.
struct BackupCopy
{
    QString path;
    QString stamp;
    int counter = 0;
    QDateTime modified;
};

// Only names the program itself gives its copies: N_yyyyMMddhhmmss_k.E
QRegularExpression ownCopyPattern(const QString& base, const QString& suffix)
{
    // Both anchors and the escaping matter: only matching files can later be deleted, so a dot or
    // bracket in the document's name must stay literal. For "casa.dat",
    // "casa_20240105093000_0.dat" matches and "casa_old.dat" does not.
    return QRegularExpression(QStringLiteral("^%1_(\\d{14})_(\\d+)\\.%2$")
                                  .arg(QRegularExpression::escape(base), QRegularExpression::escape(suffix)));
}

// True when path ends up as a folder. A plain file already holding that name gives false and is
// left alone.
bool makeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    return !info.exists() && QDir().mkpath(path);
}

} // namespace

QString utility::backupFolderOf(const QString& backupFolder, const QString& path)
{
    // The hash covers the folder only, so a document moved elsewhere starts a new set, while files
    // differing just in suffix share a folder and are told apart by the name pattern.
    const QFileInfo info(path);
    const QString base = extractBeforeLastDot(info.fileName());
    // Documents of one name in different folders keep separate sets.
    const QByteArray where = QCryptographicHash::hash(info.absolutePath().toUtf8(), QCryptographicHash::Sha1);
    const QString main =
        backupFolder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("_Backup");
    return main + QStringLiteral("/bak_") + base + QLatin1Char('_')
           + QString::fromLatin1(where.toHex().left(8));
}

bool utility::createBackupFile(QString backupFolder, QString path, short maxBackup)
{
    if (maxBackup <= 0)
        return false;
    const QFileInfo source(path);
    if (!source.isFile())
        return false;
    // Read once, so the stamp in the copy's name and the clock check before pruning use the same
    // moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QString suffix = source.suffix();
    const QString base = extractBeforeLastDot(source.fileName());

    const QString main =
        backupFolder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("_Backup");
    if (!makeFolder(main)) {
        alertMessage(tr("Non posso creare la cartella di Back-Up in:%1").arg(main));
        return false;
    }
    const QString folder = backupFolderOf(backupFolder, path);
    if (!makeFolder(folder)) {
        alertMessage(tr("Non posso creare la cartella di Back-Up:%1").arg(folder));
        return false;
    }

    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
    QString copy;
    // QFile::copy refuses to overwrite, so the first free counter is taken: two saves within one
    // second end in _0 and _1.
    for (int k = 0;; ++k) {
        copy = folder + QLatin1Char('/') + QStringLiteral("%1_%2_%3.%4").arg(base, stamp).arg(k).arg(suffix);
        if (!QFileInfo::exists(copy))
            break;
    }
    if (!QFile::copy(path, copy))
        alertMessage(tr("Impossibile copiare il file:%1 in %2").arg(path, copy));

    // Newest first by the stamp and counter in the name; a copy keeps the
    // time it was made even when the file system does not.
    const QRegularExpression own = ownCopyPattern(base, suffix);
    QVector<BackupCopy> copies;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo& f : files) {
        const QRegularExpressionMatch m = own.match(f.fileName());
        if (m.hasMatch())
            copies.append({f.absoluteFilePath(), m.captured(1), m.captured(2).toInt(), f.lastModified()});
    }
    std::sort(copies.begin(), copies.end(), [](const BackupCopy& a, const BackupCopy& b) {
        if (a.stamp != b.stamp)
            return a.stamp > b.stamp;
        if (a.counter != b.counter)
            return a.counter > b.counter;
        return a.modified > b.modified;
    });
    // The copy just made is on disk and counts too: with a limit of 3 and four copies found, one
    // goes.
    if (copies.size() <= maxBackup)
        return true;
    // With the clock set far back, the new copy's stamp would sort as the oldest and be deleted
    // first, so nothing is pruned.
    if (now <= QDateTime(QDate(2021, 3, 1), QTime(0, 0))) {
        alertMessage(tr("Problemi sulla Data del computer! Non è possibile cancellare i vecchi backup"));
        return true;
    }
    // The list runs newest first, so the last entry is the oldest. A failed removal ends the loop
    // after one message and still returns true.
    while (copies.size() > maxBackup) {
        const BackupCopy oldest = copies.takeLast();
        if (!QFile::remove(oldest.path)) {
            alertMessage(tr("Impossibile eliminare il file di backUp:%1").arg(oldest.path));
            break;
        }
    }
    return true;
}
