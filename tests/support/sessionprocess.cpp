/*
 * Starts a separate process under an environment fit for tests and follows it through its output.
 * Reading a QProcess pipe empties it, so whatever is read is appended to m_out or m_err; text that
 * waitReady has already looked at is still there for standardError. A process still running at
 * destruction is killed.
 */
#include "sessionprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>

#include <csignal>

SessionProcess::SessionProcess(const QStringList& arguments, const QString& workingDirectory)
{
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    // Set before start(), which is when the child receives its environment.
    m_process.setProcessEnvironment(environment({}));
    m_process.start(executable(), arguments);
}

SessionProcess::SessionProcess(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& changes)
{
    m_process.setProcessEnvironment(environment(changes));
    m_process.start(program, arguments);
}

QProcessEnvironment SessionProcess::environment(const QProcessEnvironment& changes)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The readiness line is part of the program's commentary.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("veltocad.trace=true"));
    // Inserted last, so the caller's values win over the system's and over the two set above.
    env.insert(changes);
    return env;
}

SessionProcess::~SessionProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Lets the killed child be collected before m_process itself is destroyed, for 5 seconds
        // at most.
        m_process.waitForFinished(5000);
    }
}

QString SessionProcess::executable()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/VeltoCad");
}

bool SessionProcess::waitReady(int msecs)
{
    QDeadlineTimer deadline(msecs);
    while (!deadline.hasExpired()) {
        // Read before the state is checked, so a line left by a process that has already ended
        // still counts. Searching the whole of m_err finds the text even when it came in two
        // pieces.
        m_err += m_process.readAllStandardError();
        if (m_err.contains("signal handlers installed"))
            return true;
        if (m_process.state() == QProcess::NotRunning)
            return false;
        // Standard output is the default read channel, so text on standard error need not end this
        // wait early; the short slice limits how late it is noticed.
        m_process.waitForReadyRead(50);
    }
    return false;
}

bool SessionProcess::waitFinished(int msecs)
{
    // waitForFinished() returns false for a process that is no longer running, hence the state
    // check first. On a timeout the output so far is collected all the same.
    const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(msecs);
    m_out += m_process.readAllStandardOutput();
    m_err += m_process.readAllStandardError();
    return done;
}

void SessionProcess::signal(int sig)
{
    ::kill(static_cast<pid_t>(m_process.processId()), sig);
}

QString SessionProcess::standardOutput()
{
    m_out += m_process.readAllStandardOutput();
    return QString::fromUtf8(m_out);
}

QString SessionProcess::standardError()
{
    m_err += m_process.readAllStandardError();
    return QString::fromUtf8(m_err);
}
