#include "processlist.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel keeps at most 15 bytes of a process name in comm.
constexpr int kCommMax = 15;

QByteArray readSmallFile(const QByteArray& path)
{
    QByteArray data;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return data;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buf, int(n));
        if (data.size() >= 64 * 1024) // argv[0] is all we need from cmdline
            break;
    }
    ::close(fd);
    return data;
}

QByteArray baseName(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// comm only keeps the first 15 bytes, so a long name is checked against the
// executable's file name and argv[0] as well.
bool longNameMatches(const QByteArray& procDir, const QByteArray& name)
{
    char target[PATH_MAX];
    const QByteArray exeLink = procDir + "/exe";
    const ssize_t len = ::readlink(exeLink.constData(), target, sizeof target - 1);
    if (len > 0) {
        QByteArray exe(target, int(len));
        static const QByteArray deleted(" (deleted)");
        if (exe.endsWith(deleted))
            exe.chop(deleted.size());
        if (baseName(exe) == name)
            return true;
    }
    const QByteArray cmdline = readSmallFile(procDir + "/cmdline");
    const int end = cmdline.indexOf('\0');
    const QByteArray argv0 = end < 0 ? cmdline : cmdline.left(end);
    return !argv0.isEmpty() && baseName(argv0) == name;
}

} // namespace

QVector<qint64> ProcessList::idsByName(const QString& name)
{
    QVector<qint64> ids;
    const QByteArray wanted = QFile::encodeName(name);
    if (wanted.isEmpty() || wanted.contains('/') || wanted.contains('\n'))
        return ids;
    const bool mayBeCut = wanted.size() >= kCommMax;
    const QByteArray wantedComm = wanted.left(kCommMax);
    const uid_t me = ::geteuid();

    DIR* proc = ::opendir("/proc");
    if (!proc)
        return ids;
    while (const dirent* entry = ::readdir(proc)) {
        const char* d = entry->d_name;
        if (*d < '1' || *d > '9')
            continue;
        char* endp = nullptr;
        const long long pid = std::strtoll(d, &endp, 10);
        if (*endp != '\0' || pid <= 0)
            continue;

        const QByteArray procDir = QByteArray("/proc/") + d;
        struct stat st;
        if (::stat(procDir.constData(), &st) != 0 || st.st_uid != me)
            continue;

        QByteArray comm = readSmallFile(procDir + "/comm");
        if (comm.endsWith('\n'))
            comm.chop(1);
        if (comm != wantedComm)
            continue;
        if (mayBeCut && !longNameMatches(procDir, wanted))
            continue;
        ids.append(pid);
    }
    ::closedir(proc);
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString ProcessList::executablePath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}
