#include "updater/percorsiaggiornamento.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

PercorsiAggiornamento PercorsiAggiornamento::predefiniti()
{
    return diInstallazione(QCoreApplication::applicationDirPath());
}

PercorsiAggiornamento PercorsiAggiornamento::diInstallazione(const QString& programFolder)
{
    PercorsiAggiornamento p;
    p.cartellaProgramma = QDir::cleanPath(QDir(programFolder).absolutePath());
    p.radice = QDir::cleanPath(p.cartellaProgramma + QStringLiteral("/.."));
    const QString data = p.radice + QStringLiteral("/share/veltocad");
    p.fileIndirizzo = data + QStringLiteral("/linkUpdate.json");
    p.catalogo = data + QStringLiteral("/translations/Updater_en.qm");
    p.chiavePubblica = data + QStringLiteral("/aggiornamento.pub");
    p.cartellaCache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return p;
}
