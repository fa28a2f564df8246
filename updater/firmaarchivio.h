#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The signature of an update archive. It travels in the ZIP comment:
// "VLTSIG1:" and the base64 Ed25519 signature (pre-hashed, so that any
// size is read in blocks) of every byte before the comment, the end
// record's comment length included. unzip reads such an archive as any
// other.
class FirmaArchivio
{
public:
    FirmaArchivio() = delete;

    static constexpr int kBytesChiavePubblica = 32;
    static constexpr int kBytesChiaveSegreta = 64;
    static constexpr int kBytesFirma = 64;
    static constexpr int kBlocco = 1 << 20;

    // Empty when the archive is whole and signed by the key; otherwise why
    // it is refused.
    static QString verifica(QIODevice& archive, const QByteArray& publicKey);
    static QString verificaFile(const QString& archivePath, const QString& keyFile);

    // A key file holds the key in base64 on one line; anything else, or a
    // key of the wrong size, reads as empty.
    static QByteArray leggiChiave(const QString& file, int bytes);
    static bool scriviChiave(const QString& file, const QByteArray& key);
    static bool creaChiavi(QByteArray* publicKey, QByteArray* secretKey);

    // Signs the archive in place, replacing any comment it had.
    static bool firma(const QString& archivePath, const QByteArray& secretKey, QString* error);

    // Where the end record's comment starts, or -1 when the bytes end in no
    // end record.
    static qint64 inizioCommento(QIODevice& archive, QByteArray* comment);
};
