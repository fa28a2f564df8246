/*
 * Sends file-open events to the running application and starts separate sessions with a path on
 * their command line, then checks who opened the document. The event tests depend on their order:
 * the first leaves its document in the main window, which the second needs occupied. The
 * command-line tests see the other process through the recent files list, so they delete that list
 * before starting it.
 */
#include <QDataStream>
#include <QFile>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include "documentfixture.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "myapplication.h"
#include "scene/scene.h"
#include "sessionprocess.h"
#include "testenvironment.h"

// Runs inside a real MyApplication, as the program does, so that the
// desktop's file-open event reaches the application's own handling.
class TestSessionDocuments : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_docs;

    static MyApplication* app() { return MyApplication::instance(); }

    // A document with floors floors, each holding one segment.
    QString savedDocument(const QString& name, int floors)
    {
        // Every new window makes itself the application's window.
        MainWindow* own = app()->m_MainWindow;
        // Declared before the window, so it runs after the window is destroyed and the
        // application's pointer never stays on a dead one.
        const auto restore = qScopeGuard([own] { app()->m_MainWindow = own; });
        MainWindow w;
        for (int i = 0; i < floors; ++i)
            addFloorWithSegment(&w, true);
        const QString path = m_docs.path() + QLatin1Char('/') + name;
        // An empty path reports a failed save; callers check for it before going on.
        return CSerialize::saveGraphics(path, &w) ? path : QString();
    }

    static void sendFileOpen(const QString& path)
    {
        QFileOpenEvent event(path);
        // sendEvent() returns once the event is handled, so the event can live on the stack and
        // results can be checked at once.
        QCoreApplication::sendEvent(app(), &event);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app());
        QVERIFY(app()->m_MainWindow);
        QVERIFY(m_docs.isValid());
    }

    void fileOpenIntoEmptyWindowLoadsHere()
    {
        const QString path = savedDocument(QStringLiteral("evento.vltc"), 2);
        QVERIFY(!path.isEmpty());
        MainWindow* w = app()->m_MainWindow;
        QVERIFY(!w->isOccupied());
        sendFileOpen(path);
        QCOMPARE(w->m_documentFileName, path);
        // Two floors with one segment each.
        QCOMPARE(elementCount(*w), 2);
        QVERIFY(!w->isWindowModified());
        QCOMPARE(readRecentFile().value(0), path);
    }

    void fileOpenIntoOccupiedWindowStartsASession()
    {
        MainWindow* w = app()->m_MainWindow;
        QVERIFY(w->isOccupied());
        const QString before = w->m_documentFileName;
        const QString marker = m_docs.path() + QStringLiteral("/marker.txt");
        // Set up before the event is sent, since the session starts while the event is handled.
        expectStartedSession(marker);
        // No such file is created: the test looks just at the arguments passed on.
        const QString other = m_docs.path() + QStringLiteral("/altro.vltc");
        sendFileOpen(other);
        QCOMPARE(startedSessionArguments(marker), (QStringList{other, QStringLiteral("new")}));
        QCOMPARE(w->m_documentFileName, before);
        QCOMPARE(elementCount(*w), 2);
    }

    void commandLineOpensTheDocument()
    {
        // The spaces in the name show that the path arrives as one argument.
        const QString path = savedDocument(QStringLiteral("riga di comando.vltc"), 1);
        QVERIFY(!path.isEmpty());
        QFile::remove(recentFilePath());
        SessionProcess session({path, QStringLiteral("new")});
        // The document is read before the signal handlers go in.
        QVERIFY(session.waitReady());
        QCOMPARE(readRecentFile(), QStringList{path});
    }

    void commandLineOpensARelativePath()
    {
        const QString path = savedDocument(QStringLiteral("relativo.vltc"), 1);
        QVERIFY(!path.isEmpty());
        QFile::remove(recentFilePath());
        const QFileInfo file(path);
        // Passes the bare file name, with its folder as the second argument for the session to
        // start in.
        SessionProcess session({file.fileName(), QStringLiteral("new")}, file.absolutePath());
        QVERIFY(session.waitReady());
        // Read from where it was started, and remembered by its whole path.
        QCOMPARE(readRecentFile(), QStringList{file.absoluteFilePath()});
    }

    void commandLineWithAnEmptyPathOpensNothing()
    {
        QFile::remove(recentFilePath());
        SessionProcess session({QString(), QStringLiteral("new")});
        QVERIFY(session.waitReady());
        QVERIFY(readRecentFile().isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Must come first: when this program is itself started as the expected session, it reports its
    // arguments and ends without running the tests.
    if (reportStartedSession(argc, argv))
        return 0;
    return runInSessionApplication<TestSessionDocuments>(argv[0]);
}

#include "tst_session_documents.moc"
