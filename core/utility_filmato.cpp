// Frame files and folders of the films of the 3D view, and ffmpeg.

#include "core/utility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>

#include "core/tracce.h"

// Picks frame sizes, prepares folders, saves frames and runs ffmpeg as a child process. The
// functions share no state, so the caller sets the order: the folder must exist before frames are
// written to it. Those that write, delete or run something return false on failure and log to
// lcTraccia, so their result has to be checked.
QSize utility::dimensioniFilmato(int formato, bool verticale)
{
    static const QSize kFormati[] = {{954, 480},   {1280, 720},  {1920, 1080},
                                     {2560, 1440}, {3840, 2160}, {7680, 4320}};
    // An index outside 0 to 5 falls back to 1920 x 1080. With verticale the sides are swapped:
    // formato 1 gives 720 x 1280.
    QSize size = formato >= 0 && formato < 6 ? kFormati[formato] : QSize(1920, 1080);
    if (verticale)
        size.transpose();
    return size;
}

// Only names a folder, without creating it; the home folder stands in when the system lists no
// place for films.
QString utility::cartellaFilmati()
{
    const QStringList movies = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation);
    return movies.isEmpty() ? QDir::homePath() : movies.first();
}

bool utility::writeImageToFile(const QImage& image, const QString& path)
{
    if (image.isNull()) {
        qCDebug(lcTraccia) << "Immagine vuota, non salvata:" << path;
        return false;
    }
    // The image format follows from the suffix of path.
    QImageWriter writer(path);
    if (!writer.write(image)) {
        qCDebug(lcTraccia) << "Impossibile salvare l'immagine" << path << writer.errorString();
        // A half-written frame would be encoded as a broken one.
        QFile::remove(path);
        return false;
    }
    return true;
}

bool utility::createDirectory(const QString& path)
{
    // An existing path is a success only if it is a folder; a plain file of that name gives false.
    if (QFileInfo::exists(path)) {
        qCDebug(lcTraccia) << "Directory already exists:" << path;
        return QFileInfo(path).isDir();
    }
    if (QDir().mkpath(path)) {
        qCDebug(lcTraccia) << "Directory created successfully:" << path;
        return true;
    }
    qCDebug(lcTraccia) << "Failed to create directory:" << path;
    return false;
}

bool utility::removeAllFilesInDirectory(const QString& path)
{
    QDir dir(path);
    if (!dir.exists()) {
        qCDebug(lcTraccia) << "Directory does not exist:" << path;
        return false;
    }
    bool all = true;
    // Subfolders and their contents stay, and hidden files are not listed. One failure does not
    // stop the loop: the rest are still tried and the result turns false.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        if (!QFile::remove(file.absoluteFilePath())) {
            qCDebug(lcTraccia) << "Failed to remove file:" << file.absoluteFilePath();
            all = false;
        }
    }
    if (all)
        qCDebug(lcTraccia) << "All files removed successfully from directory:" << path;
    else
        qCDebug(lcTraccia) << "Some files could not be removed from directory:" << path;
    return all;
}

// The copy beside the program wins over the one on the search path; with neither, the result is
// empty.
QString utility::percorsoFFmpeg()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

bool utility::runFFmpeg(const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty()) {
        qCDebug(lcTraccia) << "Error:" << "ffmpeg non trovato";
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    // This blocks the calling thread, and a run that takes over 30 seconds counts as failed.
    if (!process.waitForStarted() || !process.waitForFinished(30000)) {
        qCDebug(lcTraccia) << "Error:" << process.errorString();
        process.kill();
        // Lets the killed process end before the QProcess object is destroyed.
        process.waitForFinished();
        return false;
    }
    qCDebug(lcTraccia) << "Output:" << process.readAllStandardOutput();
    qCDebug(lcTraccia) << "Error Output:" << process.readAllStandardError();
    // Both tests are needed, since the exit code is meaningful only after a normal exit.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void createVideoFromImages(const QStringList&, const QString&, int)
{
}
