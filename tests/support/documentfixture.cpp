/*
 * Lets a test check which session the program started, and builds and counts the contents of a
 * document's floors. The two processes meet through a marker file whose path is in an environment
 * variable: the test sets it before the start, the started run writes its arguments there, and the
 * test waits for the file.
 */
#include "documentfixture.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineF>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

namespace {
const char* const kSessionMarker = "VELTOCAD_TEST_SESSION_MARKER";
}

bool reportStartedSession(int argc, char** argv)
{
    // An ordinary test run lacks the variable or has other arguments, so it gets false and writes
    // nothing.
    if (argc != 3 || qstrcmp(argv[2], "new") != 0 || !qEnvironmentVariableIsSet(kSessionMarker))
        return false;
    // Written aside and renamed into place: once the file exists it is whole.
    QSaveFile marker(QFile::decodeName(qgetenv(kSessionMarker)));
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write(QByteArray(argv[1]) + '\n' + argv[2]);
        marker.commit();
    }
    return true;
}

void expectStartedSession(const QString& markerFile)
{
    // A marker left from an earlier start would end the wait at once, with old arguments.
    QFile::remove(markerFile);
    qputenv(kSessionMarker, QFile::encodeName(markerFile));
}

QStringList startedSessionArguments(const QString& markerFile)
{
    QFile file(markerFile);
    // Watched before the first look, so that its arrival cannot slip between.
    QFileSystemWatcher watcher({QFileInfo(markerFile).absolutePath()});
    QSignalSpy arrivals(&watcher, &QFileSystemWatcher::directoryChanged);
    QDeadlineTimer deadline(10000);
    // Any change in the directory wakes the wait, so the file is looked for again each time. The
    // wait is at least 1 ms, since the time left may reach 0 after the check.
    while (!file.exists() && !deadline.hasExpired())
        arrivals.wait(int(qMax<qint64>(1, deadline.remainingTime())));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no session started>")};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QString recentFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/recentsave.vltcfg");
}

QStringList readRecentFile()
{
    QFile file(recentFilePath());
    QStringList list;
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> list;
    }
    return list;
}

int elementCount(const Documento& window)
{
    int count = 0;
    // Only direct children of a floor count; items nested deeper do not.
    for (const CTipoLucRec* floor : window.mainHdl)
        count += floor->childItems().size();
    return count;
}

CTipoLucRec* addFloorWithSegment(Documento* window, bool withSegment)
{
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(window);
    window->scene()->addItem(floor);
    window->mainHdl.append(floor);
    if (withSegment)
        new CTipoSegRec(QLineF(0, 0, 250, 40), floor, window);
    return floor;
}
