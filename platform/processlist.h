#pragma once

#include <QString>
#include <QVector>

// Running processes of the calling user, read straight from /proc.
class ProcessList
{
public:
    ProcessList() = delete;

    // Ids, ascending, of the processes owned by the caller's user whose
    // executable name is exactly `name`; the caller itself is included.
    static QVector<qint64> idsByName(const QString& name);
    // The file the process runs, links resolved; empty when it cannot be
    // read (the process is gone or not ours).
    static QString executablePath(qint64 pid);
};
