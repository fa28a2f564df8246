// Makes the key pair of a release and signed update archives:
//
//   firma_aggiornamento chiavi <public key file> <secret key file>
//   firma_aggiornamento archivio <installation folder> <archive> <secret key file>
//   firma_aggiornamento firma <archive> <secret key file>
//
// An archive made from a folder holds its files relative to it (bin/…,
// lib/…, share/veltocad/…), with their Unix modes.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "updater/firmaarchivio.h"
#include "updater/scrittorezip.h"

namespace {

int errore(const QString& text)
{
    std::fprintf(stderr, "firma_aggiornamento: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("chiavi") && args.size() == 3) {
        QByteArray publicKey, secretKey;
        if (!FirmaArchivio::creaChiavi(&publicKey, &secretKey) || !FirmaArchivio::scriviChiave(args[1], publicKey)
            || !FirmaArchivio::scriviChiave(args[2], secretKey))
            return errore(QStringLiteral("le chiavi non si scrivono"));
        return 0;
    }
    const QString keyFile = args.value(args.size() - 1);
    const QByteArray secretKey = FirmaArchivio::leggiChiave(keyFile, FirmaArchivio::kBytesChiaveSegreta);
    if ((command == QLatin1String("archivio") && args.size() == 4)
        || (command == QLatin1String("firma") && args.size() == 3)) {
        if (secretKey.isEmpty())
            return errore(QStringLiteral("chiave segreta non valida: %1").arg(keyFile));
        const QString archive = args[command == QLatin1String("archivio") ? 2 : 1];
        if (command == QLatin1String("archivio")) {
            ScrittoreZip zip;
            if (!zip.aggiungiCartella(args[1]) || !zip.scrivi(archive))
                return errore(QStringLiteral("l'archivio non si scrive: %1").arg(archive));
        }
        QString why;
        if (!FirmaArchivio::firma(archive, secretKey, &why))
            return errore(why);
        return 0;
    }
    return errore(QStringLiteral("uso: chiavi <pubblica> <segreta> | archivio <cartella> <archivio> <segreta> | "
                                 "firma <archivio> <segreta>"));
}
