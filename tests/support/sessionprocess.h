#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "myapplication.h"
#include "testenvironment.h"

// A real VeltoCad process started from a test, on the offscreen platform.
class SessionProcess
{
public:
    explicit SessionProcess(const QStringList& arguments = {QString(), QStringLiteral("new")},
                            const QString& workingDirectory = QString());
    // A given program with the test's environment changed by changes (the
    // platform among them).
    SessionProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& changes);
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
    static QProcessEnvironment environment(const QProcessEnvironment& changes);

    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

// Runs a test object inside the program's own application object, started
// as a later window of a session would be (no start-up animation).
template <typename TestObject>
int runInSessionApplication(char* argv0)
{
    TestEnvironment environment;
    QByteArray program(argv0);
    QByteArray empty;
    QByteArray word("new");
    char* args[] = {program.data(), empty.data(), word.data(), nullptr};
    int count = 3;
    MyApplication app(count, args);
    app.setQuitOnLastWindowClosed(false);
    TestObject tc;
    char* testArgs[] = {program.data(), nullptr};
    return QTest::qExec(&tc, 1, testArgs);
}
