#ifndef PROCESSLIST_H
#define PROCESSLIST_H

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
};

#endif // PROCESSLIST_H
