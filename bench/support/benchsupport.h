#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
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

private:
    QTemporaryDir m_dir;
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
