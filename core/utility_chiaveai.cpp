// The key of the generative image service.

#include "core/utility.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/tracce.h"
#include "platform/portachiavi/portachiavi.h"

namespace {

const char kFileChiave[] = "modulok.vltcfg";

} // namespace

const QString& utility::contoChiaveAI()
{
    static const QString account = QStringLiteral("chiave_ai");
    return account;
}

QString utility::leggiAPIKey()
{
    QString key;
    QString error;
    switch (Portachiavi::attuale().leggi(contoChiaveAI(), key, error)) {
    case Portachiavi::Esito::Trovata:
        return key;
    case Portachiavi::Esito::Errore:
        qCDebug(lcTraccia) << "Portachiavi non disponibile:" << error;
        break;
    case Portachiavi::Esito::Assente:
        break;
    }
    // Only the user's own file: one shipped beside the program would be
    // the same key, in the clear, for every user.
    const QString path = CartelleImpostazioni::fileUtente(QString::fromLatin1(kFileChiave));
    if (!QFileInfo(path).isFile())
        return {};
    return leggiFileChiaveAI(path);
}

QString utility::leggiFileChiaveAI(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Opened once and checked on the open file, so that what is checked is
    // what is read; a link is not followed.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        qCDebug(lcTraccia) << "File della chiave non aperto:" << path << errno;
        return {};
    }
    struct stat info {};
    QString refusal;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        refusal = tr("non è un file");
    else if (info.st_uid != ::geteuid())
        refusal = tr("non appartiene all'utente");
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        refusal = tr("anche altri utenti possono leggerlo (i permessi devono essere 0600)");
    if (!refusal.isEmpty()) {
        ::close(fd);
        alertMessage(tr("Il file della chiave AI %1 non è stato letto: %2")
                         .arg(QDir::toNativeSeparators(path), refusal));
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    QString key;
    in >> key;
    if (in.status() != QDataStream::Ok || key.isNull())
        return {};
    return key;
}
