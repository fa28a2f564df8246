#pragma once

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

// Keeps a benchmark's settings, documents and data away from the user's own
// and runs it without a display unless one is asked for.
class BenchHome
{
public:
    BenchHome()
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    }

    QString path() const { return m_dir.path(); }

    // Ends the process at once, with no teardown of what it built (a large
    // drawing's is not what the bench measures), and without leaving this
    // folder behind.
    [[noreturn]] void leaveNow() const
    {
        QDir(m_dir.path()).removeRecursively();
        std::_Exit(0);
    }

private:
    QTemporaryDir m_dir;
};

// Until the posted work (the scene's update processing, then the repaint it
// asks for) is done.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The figure nine in ten of v stay under.
inline double percentile90(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() * 9 / 10];
}

// The median of the figures this program prints when started runs times,
// each in a fresh process with args (its errors passed on).
inline double medianInFreshProcess(const QStringList& args, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), args);
        child.waitForFinished(-1);
        times.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    return median(times);
}

// A memory line of this process's status (Linux), KiB.
inline qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const int length = int(qstrlen(field));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(length).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Resident memory of this process now, KiB.
inline qint64 residentKiB()
{
    return statusKiB("VmRSS:");
}

// Peak resident memory of this process, KiB. Not getrusage's: its maximum
// carries over from the parent that started the process.
inline qint64 peakKiB()
{
    return statusKiB("VmHWM:");
}

// A mouse event sent to the view's viewport as the window system hands it.
inline void mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

// Runs the event loop's pending work until two passes in a row paint
// nothing in the view: what the user waits for after a step.
inline void untilPainted(QWidget* viewport)
{
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    viewport->installEventFilter(&paints);
    int quiet = 0;
    for (int pass = 0; pass < 100 && quiet < 2; ++pass) {
        paints.count = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        quiet = paints.count == 0 ? quiet + 1 : 0;
    }
    viewport->removeEventFilter(&paints);
}

// Milliseconds from the step to the view painted out.
template <typename Step>
double timed(QWidget* viewport, Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    untilPainted(viewport);
    return clock.nsecsElapsed() / 1e6;
}
