/*
 * Starts the program as a child process, sends it signals and checks its output and the way it
 * ends. SIGINT and SIGQUIT are named on standard output and leave it running, SIGTERM closes it
 * with code 0, and SIGSEGV ends it with code 1 and leaves a second process that shows the error.
 * That process is orphaned when its parent exits, so initTestCase first makes the test a
 * subreaper; fatalReports can then find it in /proc by its parent pid, and the fault test can kill
 * and reap it.
 */
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sessionprocess.h"
#include "testenvironment.h"

namespace {

// Children of this test that are VeltoCad processes started as the
// fatal-error report (orphans come to us: we are their subreaper).
QList<pid_t> fatalReports()
{
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name in parentheses may itself hold spaces or brackets, so the split starts
        // after the last one; field 0 is then the state and field 1 the parent pid.
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields.at(1).toInt() != ::getpid())
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly)
            && environ.readAll().split('\0').contains("VELTOCAD_FATAL_ERROR=1"))
            found.append(pid);
    }
    return found;
}

} // namespace

class TestSessionSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(SessionProcess::executable()));
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    void interruptKeepsRunningTerminateCloses()
    {
        SessionProcess session;
        QVERIFY2(session.waitReady(), qPrintable(session.standardError()));

        session.signal(SIGINT);
        QTRY_COMPARE(session.standardOutput(), QStringLiteral("SIGINT => "));
        session.signal(SIGQUIT);
        QTRY_COMPARE(session.standardOutput(), QStringLiteral("SIGINT => SIGQUIT => "));
        QTest::qWait(300);
        QCOMPARE(session.process().state(), QProcess::Running);

        // An unmodified window closes without asking and the process ends cleanly.
        session.signal(SIGTERM);
        QVERIFY(session.waitFinished());
        QCOMPARE(session.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(session.process().exitCode(), 0);
        QVERIFY(session.standardOutput().endsWith(QStringLiteral("SIGTERM => ")));
    }

    void faultEndsWithOneAndLeavesTheReport()
    {
        SessionProcess session;
        QVERIFY2(session.waitReady(), qPrintable(session.standardError()));
        session.signal(SIGSEGV);
        QVERIFY(session.waitFinished());
        // NormalExit with code 1 means the signal was handled; a process killed by it would count
        // as CrashExit.
        QCOMPARE(session.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(session.process().exitCode(), 1);
        QCOMPARE(session.standardOutput(), QStringLiteral("SIGSEGV => "));

        // A fresh process shows the message; it waits for the user.
        QList<pid_t> reports;
        // Each poll assigns the list anew, so reports keeps the last scan.
        QTRY_VERIFY_WITH_TIMEOUT(!(reports = fatalReports()).isEmpty(), 10000);
        QCOMPARE(reports.size(), 1);
        QTest::qWait(500);
        QCOMPARE(::kill(reports.first(), 0), 0);
        ::kill(reports.first(), SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(reports.first(), &status, 0), reports.first());
    }
};

VELTOCAD_TEST_MAIN(TestSessionSignals)
#include "tst_session_signals.moc"
