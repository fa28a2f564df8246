#include "installazioneprova.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "updater/firmaarchivio.h"

InstallazioneProva::InstallazioneProva(const QString& programName)
    : m_nome(programName)
{
    QDir().mkpath(radice() + QStringLiteral("/bin"));
    QDir().mkpath(radice() + QStringLiteral("/lib"));
    QDir().mkpath(radice() + QStringLiteral("/share/veltocad"));
    QDir().mkpath(m_dir.path() + QStringLiteral("/cache"));
    QByteArray publicKey;
    FirmaArchivio::creaChiavi(&publicKey, &m_segreta);
    FirmaArchivio::scriviChiave(percorsi().chiavePubblica, publicKey);
}

PercorsiAggiornamento InstallazioneProva::percorsi() const
{
    PercorsiAggiornamento p = PercorsiAggiornamento::diInstallazione(radice() + QStringLiteral("/bin"));
    p.cartellaCache = m_dir.path() + QStringLiteral("/cache");
    return p;
}

void InstallazioneProva::scrivi(const QString& relative, const QByteArray& data, bool executable)
{
    const QString path = radice() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
    f.close();
    QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executable)
        mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    f.setPermissions(mode);
}

void InstallazioneProva::indirizzo(const QByteArray& json)
{
    scrivi(QStringLiteral("share/veltocad/linkUpdate.json"), json);
}

QMap<QString, QByteArray> InstallazioneProva::istantanea() const
{
    QMap<QString, QByteArray> files;
    const QDir base(radice());
    QDirIterator it(radice(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray entry = QByteArray::number(int(info.permissions()), 16) + ':';
        if (info.isFile()) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            entry += f.readAll();
        }
        files.insert(base.relativeFilePath(path), entry);
    }
    return files;
}
