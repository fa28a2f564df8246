#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A real VeltoCad process started from a test, on the offscreen platform.
class SessionProcess
{
public:
    explicit SessionProcess(const QStringList& arguments = {QString(), QStringLiteral("new")});
    ~SessionProcess();

    static QString executable();

    // Waits until the main window is shown and the signal handlers are in place.
    bool waitReady(int msecs = 20000);
    bool waitFinished(int msecs = 20000);
    void signal(int sig);

    qint64 pid() const { return m_process.processId(); }
    QString standardOutput();
    QString standardError();
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};
