#include "signalrouter.h"

#include "fatalerrorreport.h"
#include "core/tracce.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int s_pipe[2] = {-1, -1};

// Everything the SIGSEGV path needs is built beforehand: a signal handler
// may not allocate.
std::vector<char> s_exe;
std::vector<std::string> s_envStrings;
std::vector<char*> s_envp;
char* s_argv[2] = {nullptr, nullptr};

const char kFatalVariable[] = "VELTOCAD_FATAL_ERROR";

void writeTag(const char* tag)
{
    const ssize_t n = ::write(STDOUT_FILENO, tag, std::strlen(tag));
    (void)n;
}

void prepareFatalReport()
{
    const QByteArray exe = QFile::encodeName(QCoreApplication::applicationFilePath());
    s_exe.assign(exe.constData(), exe.constData() + exe.size() + 1);
    s_argv[0] = s_exe.data();

    s_envStrings.clear();
    const char* crashed = FatalErrorReport::crashedSessionVariable();
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, kFatalVariable, sizeof(kFatalVariable) - 1) != 0
            && std::strncmp(*e, crashed, std::strlen(crashed)) != 0)
            s_envStrings.emplace_back(*e);
    }
    s_envStrings.emplace_back(std::string(kFatalVariable) + "=1");
    // The report process offers the recovery copy this session keeps; the
    // handler itself writes nothing.
    s_envStrings.emplace_back(std::string(FatalErrorReport::crashedSessionVariable()) + "="
                              + std::to_string(QCoreApplication::applicationPid()));
    s_envp.clear();
    for (std::string& s : s_envStrings)
        s_envp.push_back(s.data());
    s_envp.push_back(nullptr);
}

} // namespace

void signalHandler(int signal)
{
    switch (signal) {
    case SIGINT: writeTag("SIGINT => "); break;
    case SIGQUIT: writeTag("SIGQUIT => "); break;
    case SIGTERM: writeTag("SIGTERM => "); break;
    case SIGSEGV: {
        writeTag("SIGSEGV => ");
        // The faulting process can run no toolkit code: a fresh process of the
        // program shows the message and offers the recovery copy written
        // before the fault.
        // fork() would take the allocator's and stdio's locks and run the
        // atfork handlers: if the fault came inside malloc, it waits forever.
        // A bare clone copies the process and takes no lock.
        if (s_argv[0]) {
            const long child = ::syscall(SYS_clone, SIGCHLD, 0L, 0L, 0L, 0L);
            if (child == 0) {
                ::execve(s_argv[0], s_argv, s_envp.data());
                ::_exit(127);
            }
        }
        ::_exit(1);
    }
    default: return;
    }
    if (s_pipe[1] >= 0) {
        const char byte = static_cast<char>(signal);
        const ssize_t n = ::write(s_pipe[1], &byte, 1);
        (void)n;
    }
}

SignalRouter::SignalRouter(QObject* parent)
    : QObject(parent)
{
}

const char* SignalRouter::fatalReportVariable()
{
    return kFatalVariable;
}

SignalRouter* SignalRouter::install(QObject* parent)
{
    auto* router = new SignalRouter(parent);
    if (s_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0) {
        s_pipe[0] = s_pipe[1] = -1;
    }
    if (s_pipe[0] >= 0) {
        router->m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, router);
        connect(router->m_notifier, &QSocketNotifier::activated, router, &SignalRouter::readSignal);
    }
    prepareFatalReport();

    // A stack of its own, so that a stack overflow still reaches the handler.
    static std::vector<char> altStack(64 * 1024);
    stack_t ss{};
    ss.ss_sp = altStack.data();
    ss.ss_size = altStack.size();
    ::sigaltstack(&ss, nullptr);

    struct sigaction action
    {
    };
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGQUIT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    action.sa_flags = SA_ONSTACK;
    ::sigaction(SIGSEGV, &action, nullptr);
    qCDebug(lcTraccia) << "signal handlers installed";
    return router;
}

void SignalRouter::readSignal()
{
    char byte = 0;
    while (::read(s_pipe[0], &byte, 1) == 1) {
        if (byte == SIGTERM)
            emit terminateRequested();
        // SIGINT and SIGQUIT only leave their tag: the program goes on.
    }
}
