// The frame sizes, frame files and folders of the films, and ffmpeg run from the search path.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include "core/utility.h"
#include "registrotracce.h"

// Runs the film helpers of utility on real files, in temporary folders that are deleted when each
// test ends. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row. The file tests look at the returned bool and, where it matters, at what is on disk
// afterwards. The ffmpeg test changes PATH for the whole process and has to put it back.
class TestUtilityFilmato : public QObject
{
    Q_OBJECT

private slots:
    void frameSizes_data();
    void frameSizes();
    void imageWrittenInItsSuffixFormat();
    void failedSavesAreToldAndLeaveNoFile_data();
    void failedSavesAreToldAndLeaveNoFile();
    void createDirectoryMakesParents();
    void createDirectoryRefusesAFile();
    void removeAllFilesKeepsFolders();
    void removeAllFilesOfAMissingFolder();
    void runFFmpegFromTheSearchPath_data();
    void runFFmpegFromTheSearchPath();
    void listEncoderWritesNothing();
};

// Formats 0 to 5 pick a size; -1 and 6, one step outside either end, fall back to 1920 x 1080.
// Portrait swaps the sides: format 1 goes from 1280 x 720 to 720 x 1280.
void TestUtilityFilmato::frameSizes_data()
{
    QTest::addColumn<int>("formato");
    QTest::addColumn<bool>("verticale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("480p is 954 wide") << 0 << false << QSize(954, 480);
    QTest::newRow("720p") << 1 << false << QSize(1280, 720);
    QTest::newRow("1080p") << 2 << false << QSize(1920, 1080);
    QTest::newRow("2K") << 3 << false << QSize(2560, 1440);
    QTest::newRow("4K") << 4 << false << QSize(3840, 2160);
    QTest::newRow("8K") << 5 << false << QSize(7680, 4320);
    QTest::newRow("no format") << -1 << false << QSize(1920, 1080);
    QTest::newRow("past the list") << 6 << false << QSize(1920, 1080);
    QTest::newRow("720p portrait") << 1 << true << QSize(720, 1280);
    QTest::newRow("8K portrait") << 5 << true << QSize(4320, 7680);
}

void TestUtilityFilmato::frameSizes()
{
    QFETCH(int, formato);
    QFETCH(bool, verticale);
    QFETCH(QSize, size);
    QCOMPARE(utility::dimensioniFilmato(formato, verticale), size);
}

void TestUtilityFilmato::imageWrittenInItsSuffixFormat()
{
    QTemporaryDir dir;
    // Unequal sides and one blue pixel off the diagonal, so swapped sides or axes would show in
    // the comparison.
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(3, 4, qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("frame_0.png"));
    QVERIFY(utility::writeImageToFile(image, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The leading bytes show the format really written, whatever the suffix says. PNG is lossless,
    // so the pixel read back can be compared exactly.
    QVERIFY(file.read(8).startsWith("\x89PNG"));
    const QImage back(path);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.pixel(3, 4), qRgb(0, 0, 255));
}

// Each row breaks one thing only, the image, the folder or the suffix, so a wrong result points to
// its cause.
void TestUtilityFilmato::failedSavesAreToldAndLeaveNoFile_data()
{
    QTest::addColumn<bool>("nullImage");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty frame") << true << "frame_0.png";
    QTest::newRow("folder missing") << false << "missing/frame_0.png";
    QTest::newRow("suffix no writer knows") << false << "frame_0.nessunformato";
}

void TestUtilityFilmato::failedSavesAreToldAndLeaveNoFile()
{
    QFETCH(bool, nullImage);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = dir.filePath(name);
    QVERIFY(!utility::writeImageToFile(nullImage ? QImage() : image, path));
    // With the unknown suffix the folder does exist, so a file opened before the writer was
    // refused would be found here.
    QVERIFY(!QFileInfo::exists(path));
}

void TestUtilityFilmato::createDirectoryMakesParents()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/c"));
    QVERIFY(utility::createDirectory(path));
    QVERIFY(QFileInfo(path).isDir());
    // Already there: still a success.
    QVERIFY(utility::createDirectory(path));
}

void TestUtilityFilmato::createDirectoryRefusesAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!utility::createDirectory(path));
    // A plain file cannot be a parent folder, so a path below it has to fail too.
    QVERIFY(!utility::createDirectory(path + QStringLiteral("/below")));
}

void TestUtilityFilmato::removeAllFilesKeepsFolders()
{
    QTemporaryDir dir;
    for (const char* name : {"frame_0.png", "frame_1.png", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // Opening for writing is enough to create an empty file; the QFile closes it at the end of
        // each turn.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    QFile inner(dir.filePath(QStringLiteral("sub/keep.png")));
    QVERIFY(inner.open(QIODevice::WriteOnly));
    inner.close();
    QVERIFY(utility::removeAllFilesInDirectory(dir.path()));
    // Lists files only, so the surviving sub does not count. The check after it proves that the
    // removal does not go down into subfolders.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("sub/keep.png"))));
}

void TestUtilityFilmato::removeAllFilesOfAMissingFolder()
{
    QTemporaryDir dir;
    // A missing folder is reported as a failure, not as a folder with nothing to remove.
    QVERIFY(!utility::removeAllFilesInDirectory(dir.filePath(QStringLiteral("none"))));
}

void TestUtilityFilmato::runFFmpegFromTheSearchPath_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ends well") << 0 << true;
    QTest::newRow("ends with an error") << 1 << false;
}

// A stand-in ffmpeg first on the search path: it echoes its arguments.
void TestUtilityFilmato::runFFmpegFromTheSearchPath()
{
    QFETCH(int, exitCode);
    QFETCH(bool, ok);
    QTemporaryDir bin;
    QFile fake(bin.filePath(QStringLiteral("ffmpeg")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // %1 becomes the exit code of the row. One line goes to standard output and one to standard
    // error, so the test can tell that both are caught.
    fake.write(QStringLiteral("#!/bin/sh\necho \"args:$*\"\necho trouble >&2\nexit %1\n").arg(exitCode).toUtf8());
    fake.close();
    QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // Put before the old PATH, so the script is found ahead of an installed ffmpeg.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    // A failing check returns from the test at once; the guard restores PATH then as well, so
    // later tests do not search a deleted folder.
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    // Has to exist before the run, since the output of the run is looked for in it below.
    RegistroTracce tracce;
    QCOMPARE(utility::runFFmpeg({QStringLiteral("-version"), QStringLiteral("x y")}), ok);
    QVERIFY2(tracce.contiene(QStringLiteral("args:-version x y")), qPrintable(tracce.righe.join('\n')));
    QVERIFY(tracce.contiene(QStringLiteral("trouble")));
}

void TestUtilityFilmato::listEncoderWritesNothing()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.mp4"));
    createVideoFromImages({dir.filePath(QStringLiteral("frame_0.png"))}, output, 24);
    QVERIFY(!QFileInfo::exists(output));
    // An empty listing also rules out files left under a name other than the output's.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestUtilityFilmato)
#include "tst_utility_filmato.moc"
