// Element helpers: segment terminators and memory reports. The sweep of a
// scene's terminators lives with the scene, in scene/utility_scene.cpp.

#include "core/utility.h"

#include <QDebug>
#include <QFile>

bool utility::checkTerminatorSeg(MarkerType kind)
{
    switch (kind) {
    case quadrato:
    case cerchio:
    case croce:
    case freccie:
    case frecciepiene:
    case trattino: return true;
    default: return false;
    }
}

int utility::getIndexFromterminator(MarkerType kind)
{
    switch (kind) {
    case freccie: return 1;
    case frecciepiene: return 2;
    case trattino: return 3;
    case quadrato: return 4;
    case cerchio: return 5;
    default: return 0;
    }
}

namespace {

// One "Name:   value kB" line of a /proc status file.
QString procField(const QString& file, const QByteArray& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(key.size()).trimmed());
    }
    return QString();
}

} // namespace

void utility::printMemoryUsage()
{
    qDebug() << "Memoria virtuale:" << procField(QStringLiteral("/proc/self/status"), "VmSize:")
             << "residente:" << procField(QStringLiteral("/proc/self/status"), "VmRSS:");
}

void utility::printAvailableMemory()
{
    qDebug() << "Memoria disponibile:" << procField(QStringLiteral("/proc/meminfo"), "MemAvailable:");
}
