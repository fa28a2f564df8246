#pragma once

#include <QObject>

class QSocketNotifier;

// Handler for SIGINT, SIGQUIT, SIGTERM and SIGSEGV.
void signalHandler(int signal);

// Carries the termination signals from the handler into the event loop, where
// toolkit code may run, and prepares the fatal-error report of SIGSEGV.
class SignalRouter : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; the router lives as long as the application.
    static SignalRouter* install(QObject* parent);

    // Name of the variable that starts the program as the fatal-error report.
    static const char* fatalReportVariable();

signals:
    void terminateRequested();

private:
    explicit SignalRouter(QObject* parent);
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
