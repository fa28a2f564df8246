#include "updater/scrittorezip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

quint32 crc32(const QByteArray& data)
{
    static const auto table = [] {
        QVector<quint32> t(256);
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[int(i)] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : data)
        c = table[int((c ^ quint8(b)) & 0xFF)] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void metti16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void metti32(QByteArray& out, quint32 v)
{
    metti16(out, v & 0xFFFF);
    metti16(out, v >> 16);
}

} // namespace

void ScrittoreZip::aggiungi(const QString& name, const QByteArray& data, quint32 mode)
{
    m_voci.push_back({name.toUtf8(), data, mode});
}

bool ScrittoreZip::aggiungiCartella(const QString& folder)
{
    const QDir base(QDir(folder).absolutePath());
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext())
        names << base.relativeFilePath(it.next());
    names.sort();
    for (const QString& name : names) {
        const QString path = base.filePath(name);
        struct stat st {};
        if (lstat(QFile::encodeName(path).constData(), &st) != 0)
            return false;
        if (S_ISLNK(st.st_mode)) {
            aggiungi(name, QFile::encodeName(QFileInfo(path).symLinkTarget()), st.st_mode);
            continue;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        aggiungi(name, f.readAll(), st.st_mode);
    }
    return true;
}

QByteArray ScrittoreZip::dati() const
{
    QByteArray out;
    QByteArray central;
    for (const Voce& v : m_voci) {
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(v.dati);
        // Local header: version 1.0, no flags, stored, a fixed date.
        metti32(out, 0x04034b50);
        metti16(out, 10);
        metti16(out, 0);
        metti16(out, 0);
        metti16(out, 0);
        metti16(out, 0x5A21);
        metti32(out, crc);
        metti32(out, quint32(v.dati.size()));
        metti32(out, quint32(v.dati.size()));
        metti16(out, quint32(v.nome.size()));
        metti16(out, 0);
        out += v.nome;
        out += v.dati;
        // Central record, made on Unix (3), the mode in the high half.
        metti32(central, 0x02014b50);
        metti16(central, (3u << 8) | 30);
        metti16(central, 10);
        metti16(central, 0);
        metti16(central, 0);
        metti16(central, 0);
        metti16(central, 0x5A21);
        metti32(central, crc);
        metti32(central, quint32(v.dati.size()));
        metti32(central, quint32(v.dati.size()));
        metti16(central, quint32(v.nome.size()));
        metti16(central, 0);
        metti16(central, 0);
        metti16(central, 0);
        metti16(central, 0);
        metti32(central, v.modo << 16);
        metti32(central, offset);
        central += v.nome;
    }
    const quint32 centralAt = quint32(out.size());
    out += central;
    metti32(out, 0x06054b50);
    metti16(out, 0);
    metti16(out, 0);
    metti16(out, quint32(m_voci.size()));
    metti16(out, quint32(m_voci.size()));
    metti32(out, quint32(central.size()));
    metti32(out, centralAt);
    metti16(out, 0);
    return out;
}

bool ScrittoreZip::scrivi(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(dati());
    return f.commit();
}
