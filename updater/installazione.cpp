#include "updater/installazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

#include "updater/tracce.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Installazione", text);
}

const QString kVecchio = QStringLiteral(".vecchio-aggiornamento");

// unzip run without a shell; its exit status and output.
bool esegui(const QStringList& arguments, QByteArray* output, QString* error)
{
    QProcess unzip;
    unzip.setProgram(QStringLiteral("unzip"));
    unzip.setArguments(arguments);
    qCDebug(lcUpdater) << "command string:" << arguments;
    unzip.start(QIODevice::ReadOnly);
    if (!unzip.waitForStarted()) {
        *error = QStringLiteral("Error: Unzip file");
        return false;
    }
    if (!unzip.waitForFinished(Installazione::kAttesaMs)) {
        unzip.kill();
        unzip.waitForFinished();
        *error = QCoreApplication::translate("Installazione", "unzip non ha finito in tempo");
        return false;
    }
    if (output)
        *output = unzip.readAllStandardOutput();
    if (unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0) {
        *error = QCoreApplication::translate("Installazione", "unzip ha rifiutato l'archivio (codice %1): %2")
                     .arg(unzip.exitCode())
                     .arg(QString::fromLocal8Bit(unzip.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace

Installazione::Installazione(const QString& root, const QString& programName)
    : m_radice(QDir::cleanPath(root))
    , m_nomeProgramma(programName)
{
}

Installazione::~Installazione()
{
    togliCartellaProvvisoria();
}

QString Installazione::programma() const
{
    return m_radice + QStringLiteral("/bin/") + m_nomeProgramma;
}

bool Installazione::nomeSicuro(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // A folder entry ends in '/', so its last part is empty.
        if (part == QLatin1String("..") || part == QLatin1String(".") || (part.isEmpty() && i != parts.size() - 1))
            return false;
    }
    return true;
}

QString Installazione::elenca(const QString& archivePath, QStringList* names) const
{
    QByteArray listing;
    QString error;
    if (!esegui({QStringLiteral("-Z1"), archivePath}, &listing, &error))
        return error;
    *names = QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (names->isEmpty())
        return tr("L'archivio non contiene file");
    for (const QString& name : qAsConst(*names)) {
        if (!nomeSicuro(name))
            return tr("L'archivio contiene un nome fuori dall'installazione: %1").arg(name);
    }
    // The long listing gives each entry's type: a link could point anywhere.
    QByteArray details;
    if (!esegui({QStringLiteral("-Z"), QStringLiteral("-s"), archivePath}, &details, &error))
        return error;
    for (const QByteArray& line : details.split('\n')) {
        if (line.startsWith('l'))
            return tr("L'archivio contiene un collegamento: %1").arg(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)));
    }
    return QString();
}

QString Installazione::scompatta(const QString& archivePath)
{
    m_provvisoria = m_radice + QStringLiteral("/.aggiornamento-%1").arg(QCoreApplication::applicationPid());
    QDir(m_provvisoria).removeRecursively();
    if (!QDir().mkpath(m_provvisoria))
        return tr("Impossibile creare la cartella %1").arg(m_provvisoria);
    QString error;
    if (!esegui({QStringLiteral("-qq"), QStringLiteral("-o"), archivePath, QStringLiteral("-d"), m_provvisoria},
                nullptr, &error))
        return error;
    // The program must come out of the archive able to run.
    const QString program = m_provvisoria + QStringLiteral("/bin/") + m_nomeProgramma;
    if (QFileInfo::exists(program) && !QFileInfo(program).isExecutable())
        return tr("Impossibile avviare: %1").arg(programma());
    return QString();
}

QString Installazione::scambia()
{
    const QDir staging(m_provvisoria);
    QDirIterator it(m_provvisoria, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext())
        names << staging.relativeFilePath(it.next());
    names.sort();
    for (const QString& name : qAsConst(names)) {
        const QString target = m_radice + QLatin1Char('/') + name;
        const QString kept = target + kVecchio;
        // Folders made here go again if the update is undone.
        QStringList made;
        for (QString dir = QFileInfo(target).absolutePath(); !QFileInfo::exists(dir);
             dir = QFileInfo(dir).absolutePath())
            made.prepend(dir);
        for (const QString& dir : qAsConst(made)) {
            if (!QDir().mkdir(dir))
                return tr("Impossibile creare la cartella di %1").arg(target);
            m_cartelleNuove << dir;
        }
        QString aside;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            QFile::remove(kept);
            if (!QFile::rename(target, kept))
                return tr("Impossibile sostituire %1").arg(target);
            aside = kept;
        }
        if (!QFile::rename(staging.filePath(name), target)) {
            if (!aside.isEmpty())
                QFile::rename(aside, target);
            return tr("Impossibile sostituire %1").arg(target);
        }
        m_scambiati.push_back({target, aside});
    }
    return QString();
}

QString Installazione::installa(const QString& archivePath)
{
    QStringList names;
    QString error = elenca(archivePath, &names);
    if (error.isEmpty())
        error = scompatta(archivePath);
    if (error.isEmpty())
        error = scambia();
    if (error.isEmpty() && !QFileInfo(programma()).isExecutable())
        error = tr("Impossibile avviare: %1").arg(programma());
    if (!error.isEmpty()) {
        ripristina();
        qCDebug(lcUpdater) << "installation refused" << error;
    }
    togliCartellaProvvisoria();
    return error;
}

void Installazione::conferma()
{
    for (const auto& swap : qAsConst(m_scambiati)) {
        if (!swap.second.isEmpty())
            QFile::remove(swap.second);
    }
    m_scambiati.clear();
    m_cartelleNuove.clear();
}

void Installazione::ripristina()
{
    for (int i = m_scambiati.size() - 1; i >= 0; --i) {
        const auto& swap = m_scambiati.at(i);
        QFile::remove(swap.first);
        if (!swap.second.isEmpty())
            QFile::rename(swap.second, swap.first);
    }
    m_scambiati.clear();
    for (int i = m_cartelleNuove.size() - 1; i >= 0; --i)
        QDir().rmdir(m_cartelleNuove.at(i));
    m_cartelleNuove.clear();
    togliCartellaProvvisoria();
}

void Installazione::togliCartellaProvvisoria()
{
    if (!m_provvisoria.isEmpty())
        QDir(m_provvisoria).removeRecursively();
    m_provvisoria.clear();
}
