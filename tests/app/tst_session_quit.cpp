#include <QMessageBox>

#include <csignal>

#include "mainwindow.h"
#include "modalanswer.h"
#include "myapplication.h"
#include "sessionprocess.h"
#include "testenvironment.h"

// Runs inside a real MyApplication, as the program does, so that the quit
// request reaches the application's own handling.
class TestSessionQuit : public QObject
{
    Q_OBJECT

private:
    static MyApplication* app() { return MyApplication::instance(); }

    static void requestQuit()
    {
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app());
        QVERIFY(app()->m_MainWindow);
        QCOMPARE(app()->m_MainWindow->isVisible(), true);
        QCOMPARE(app()->applicationName(), QStringLiteral("VeltoCad"));
        QCOMPARE(app()->organizationName(), QStringLiteral("Calvestra"));
    }

    void cancelledQuitKeepsEverything()
    {
        SessionProcess other;
        QVERIFY(other.waitReady());

        MainWindow* w = app()->m_MainWindow;
        w->setWindowModified(true);
        ModalAnswer box(QMessageBox::Cancel);
        requestQuit();
        QVERIFY(box.seen());
        // Our own window stays, with its document; the other session was asked
        // to end and closed itself, having nothing to save.
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindowModified());
        QVERIFY(app()->chiusaMainWindow);
        QVERIFY(other.waitFinished());
        QCOMPARE(other.process().exitCode(), 0);
        QCOMPARE(other.standardOutput(), QStringLiteral("SIGTERM => "));
    }

    void quitAfterACancelAsksAgainButSignalsNobody()
    {
        SessionProcess other;
        QVERIFY(other.waitReady());

        MainWindow* w = app()->m_MainWindow;
        ModalAnswer box(QMessageBox::Discard);
        requestQuit();
        QVERIFY(box.seen());
        QVERIFY(!w->isVisible());
        QTest::qWait(500);
        QCOMPARE(other.process().state(), QProcess::Running);
        QCOMPARE(other.standardOutput(), QString());
    }
};

int main(int, char** argv)
{
    return runInSessionApplication<TestSessionQuit>(argv[0]);
}

#include "tst_session_quit.moc"
