#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>

#include "mainwindow.h"
#include "modalanswer.h"
#include "myapplication.h"
#include "platform/processlist.h"
#include "sessionprocess.h"
#include "testenvironment.h"

// Runs inside a real MyApplication, as the program does, so that the quit
// request reaches the application's own handling.
class TestSessionQuit : public QObject
{
    Q_OBJECT

private:
    static MyApplication* app() { return MyApplication::instance(); }

    // The process-wide pending signal mask of a process, as the kernel shows it.
    static QByteArray pendingSignals(pid_t pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return "<no process>";
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("ShdPnd:"))
                return line.mid(7).trimmed();
        }
        return "<no mask>";
    }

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
        // A program of the same name run from another folder (another build,
        // another installation) is not one of our sessions.
        QTemporaryDir elsewhere;
        const QString stranger = elsewhere.filePath(QStringLiteral("VeltoCad"));
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), stranger));
        QProcess foreign;
        foreign.start(stranger, {QStringLiteral("30")});
        QVERIFY(foreign.waitForStarted());
        const auto stop = qScopeGuard([&foreign] {
            foreign.kill();
            foreign.waitForFinished();
        });
        QTRY_VERIFY(ProcessList::idsByName(QStringLiteral("VeltoCad")).contains(foreign.processId()));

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
        // Still running, not a zombie waiting to be reaped.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(foreign.processId()));
        QVERIFY(stat.open(QIODevice::ReadOnly));
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        QVERIFY(close > 0 && close + 2 < line.size());
        QVERIFY2(line.at(close + 2) != 'Z' && line.at(close + 2) != 'X', line.constData());
    }

    void quitAfterACancelAsksAgainButSignalsNobody()
    {
        SessionProcess other;
        QVERIFY(other.waitReady());

        // Held stopped, the other session keeps any signal sent to it pending,
        // where it can be read, instead of handling it at some later moment.
        const auto pid = static_cast<pid_t>(other.pid());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        siginfo_t info{};
        QCOMPARE(::waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT), 0);
        QCOMPARE(info.si_code, CLD_STOPPED);
        const auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });

        MainWindow* w = app()->m_MainWindow;
        ModalAnswer box(QMessageBox::Discard);
        requestQuit();
        QVERIFY(box.seen());
        QVERIFY(!w->isVisible());
        // Signals go out from inside the quit handling, so they are pending by now.
        QCOMPARE(pendingSignals(pid), QByteArray("0000000000000000"));
        QCOMPARE(other.process().state(), QProcess::Running);
        QCOMPARE(other.standardOutput(), QString());
    }
};

int main(int, char** argv)
{
    return runInSessionApplication<TestSessionQuit>(argv[0]);
}

#include "tst_session_quit.moc"
