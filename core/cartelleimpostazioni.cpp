#include "core/cartelleimpostazioni.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "core/utility.h"

namespace {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

QString CartelleImpostazioni::cartellaUtente()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString CartelleImpostazioni::primoEsistente(const QStringList& candidates)
{
    for (const QString& path : candidates) {
        if (utility::fileExists(path))
            return path;
    }
    return candidates.last();
}

QString CartelleImpostazioni::lookupA(const QString& name)
{
    return primoEsistente(
        {cartellaUtente() + QLatin1Char('/') + name, programFolder() + QLatin1Char('/') + name});
}

QString CartelleImpostazioni::lookupB(const QString& language, const QString& name)
{
    const QString user = cartellaUtente();
    return primoEsistente({user + QLatin1Char('/') + language + name, user + QLatin1Char('/') + name,
                           utility::getResoucesFolderMac() + QLatin1Char('/') + language + name});
}

QString CartelleImpostazioni::lookupC(const QString& language, const QString& name)
{
    const QString user = cartellaUtente();
    return primoEsistente({user + QLatin1Char('/') + language + name, user + QLatin1Char('/') + name,
                           programFolder() + QLatin1Char('/') + language + name});
}
