#include "memoriamacchina.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <limits>
#include <sys/resource.h>

namespace {

constexpr qint64 kSenzaLimite = std::numeric_limits<qint64>::max();

QByteArray contenuto(const QString& path)
{
    QFile file(path);
    // The files of /proc and /sys tell no size: read to their end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Key:   1234 kB" of a /proc table, in bytes; -1 when missing.
qint64 campo(const QByteArray& table, const QByteArray& key)
{
    for (const QByteArray& line : table.split('\n')) {
        if (!line.startsWith(key))
            continue;
        const QList<QByteArray> words = line.mid(key.size()).simplified().split(' ');
        bool ok = false;
        const qint64 value = words.value(0).toLongLong(&ok);
        if (!ok || value < 0)
            return -1;
        return words.value(1) == "kB" ? value * 1024 : value;
    }
    return -1;
}

// One number of a control group's file; "max" or nothing is no limit.
qint64 numero(const QString& path)
{
    bool ok = false;
    const qint64 value = contenuto(path).trimmed().toLongLong(&ok);
    // Version 1 writes "no limit" as a number near 2^63.
    return ok && value >= 0 && value < (qint64(1) << 62) ? value : kSenzaLimite;
}

void limita(MemoriaMacchina::Misura& m, qint64 libera, qint64 massima)
{
    m.libera = std::min(m.libera, std::max<qint64>(0, libera));
    m.massima = std::min(m.massima, std::max<qint64>(0, massima));
}

// A process limit, less what the process already holds of it.
void limiteProcesso(MemoriaMacchina::Misura& m, int resource, qint64 held)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || held < 0)
        return;
    const qint64 left = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(kSenzaLimite))) - held;
    limita(m, left, left);
}

// The control group's limit: less what the group holds now, and less what
// this process holds for what could ever be had.
void limiteGruppo(MemoriaMacchina::Misura& m, qint64 resident)
{
    for (const QByteArray& line : contenuto(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3)
            continue;
        const QString path = QString::fromUtf8(parts.mid(2).join(':'));
        QStringList folders;
        QString limitFile, usageFile;
        if (parts.at(0) == "0" && parts.at(1).isEmpty()) {
            folders << QStringLiteral("/sys/fs/cgroup") + path << QStringLiteral("/sys/fs/cgroup");
            limitFile = QStringLiteral("/memory.max");
            usageFile = QStringLiteral("/memory.current");
        } else if (parts.at(1).split(',').contains("memory")) {
            // A namespaced process sees its own group at the root.
            folders << QStringLiteral("/sys/fs/cgroup/memory") + path
                    << QStringLiteral("/sys/fs/cgroup/memory");
            limitFile = QStringLiteral("/memory.limit_in_bytes");
            usageFile = QStringLiteral("/memory.usage_in_bytes");
        } else {
            continue;
        }
        for (const QString& folder : qAsConst(folders)) {
            if (!QFile::exists(folder + limitFile))
                continue;
            const qint64 limit = numero(folder + limitFile);
            const qint64 usage = numero(folder + usageFile);
            if (limit != kSenzaLimite)
                limita(m, usage != kSenzaLimite ? limit - usage : limit,
                       limit - std::max<qint64>(0, resident));
            break;
        }
    }
}

MemoriaMacchina::Lettura& installata()
{
    static MemoriaMacchina::Lettura lettura;
    return lettura;
}

} // namespace

MemoriaMacchina::Misura MemoriaMacchina::attuale()
{
    if (const Lettura& lettura = installata())
        return lettura();
    return leggi();
}

MemoriaMacchina::Misura MemoriaMacchina::leggi()
{
    Misura m{kSenzaLimite, kSenzaLimite};
    const QByteArray info = contenuto(QStringLiteral("/proc/meminfo"));
    qint64 available = campo(info, "MemAvailable:");
    // Kernels before 3.14 tell only what no one uses.
    if (available < 0)
        available = campo(info, "MemFree:");
    const qint64 total = campo(info, "MemTotal:");
    const qint64 swap = std::max<qint64>(0, campo(info, "SwapTotal:"));
    if (available >= 0)
        m.libera = available;
    if (total >= 0)
        m.massima = std::max(m.libera == kSenzaLimite ? 0 : m.libera, total + swap);
    const QByteArray status = contenuto(QStringLiteral("/proc/self/status"));
    limiteProcesso(m, RLIMIT_AS, campo(status, "VmSize:"));
    limiteProcesso(m, RLIMIT_DATA, campo(status, "VmData:"));
    limiteGruppo(m, campo(status, "VmRSS:"));
    m.libera = std::min(m.libera, m.massima);
    return m;
}

MemoriaMacchina::Lettura MemoriaMacchina::setLetturaPerProve(Lettura lettura)
{
    std::swap(installata(), lettura);
    return lettura;
}
