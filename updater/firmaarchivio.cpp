/*
 * Signs ZIP archives and checks them with libsodium, keeping the signature in the archive's own
 * trailing comment. Signing and checking both use inizioCommento() to find where the comment
 * begins and aggiorna() to feed the bytes before it to the signature state, so the two must agree
 * on that boundary. Keys are kept as Base64 text files. Functions that return a QString give an
 * empty one on success and a reason otherwise.
 */
#include "updater/firmaarchivio.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <sodium.h>

#include "updater/tracce.h"

namespace {

// Tells a signed archive from one with an ordinary comment. Changing it makes archives signed
// earlier count as unsigned.
const QByteArray kPrefisso = QByteArrayLiteral("VLTSIG1:");
// A ZIP end record has 22 fixed bytes followed by the comment, whose length is a 16-bit number.
constexpr int kRecordFine = 22;
constexpr int kMassimoCommento = 0xFFFF;

bool sodiumPronto()
{
    // A static local, so libsodium is initialised once and the outcome is remembered; a negative
    // result is failure, and 1 means it was already initialised.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("FirmaArchivio", text);
}

quint16 leggi16(const char* p)
{
    // Low byte first, as ZIP stores numbers. The quint8 casts keep bytes above 127 from turning
    // negative: 0x60 0x00 gives 96.
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

// The signature of the first `length` bytes, fed in blocks.
bool aggiorna(crypto_sign_state* state, QIODevice& archive, qint64 length)
{
    // Needed because inizioCommento() leaves the position near the end.
    if (!archive.seek(0))
        return false;
    QByteArray block;
    qint64 left = length;
    while (left > 0) {
        block = archive.read(qMin<qint64>(left, FirmaArchivio::kBlocco));
        // Bytes are still due here, so an empty read is an error or a shortened file; without this
        // exit the loop would not end.
        if (block.isEmpty())
            return false;
        crypto_sign_update(state, reinterpret_cast<const unsigned char*>(block.constData()),
                           static_cast<unsigned long long>(block.size()));
        left -= block.size();
    }
    return true;
}

} // namespace

qint64 FirmaArchivio::inizioCommento(QIODevice& archive, QByteArray* comment)
{
    const qint64 size = archive.size();
    if (size < kRecordFine)
        return -1;
    // Reads only the part where the record can lie: for 100000 bytes, from 100000 - 22 - 65535 =
    // 34443.
    const qint64 from = qMax<qint64>(0, size - kRecordFine - kMassimoCommento);
    if (!archive.seek(from))
        return -1;
    const QByteArray tail = archive.read(size - from);
    if (tail.size() != size - from)
        return -1;
    // The last end record whose comment runs exactly to the end.
    for (int i = tail.size() - kRecordFine; i >= 0; --i) {
        const char* p = tail.constData() + i;
        if (p[0] != 'P' || p[1] != 'K' || p[2] != 5 || p[3] != 6)
            continue;
        const int length = leggi16(p + 20);
        // The four marker bytes may also occur by chance in data or in a comment; the stored
        // length must reach the exact end of the file to count.
        if (i + kRecordFine + length != tail.size())
            continue;
        if (comment)
            *comment = tail.mid(i + kRecordFine);
        // The length field lies before this offset and is therefore signed as well: a record at
        // 1000 gives 1022, with the length at 1020 and 1021.
        return from + i + kRecordFine;
    }
    return -1;
}

QString FirmaArchivio::verifica(QIODevice& archive, const QByteArray& publicKey)
{
    if (publicKey.size() != kBytesChiavePubblica || !sodiumPronto())
        return tr("Nessuna chiave valida per verificare l'aggiornamento");
    QByteArray comment;
    const qint64 signedBytes = inizioCommento(archive, &comment);
    if (signedBytes < 0)
        return tr("Il file scaricato non è un archivio ZIP completo");
    if (!comment.startsWith(kPrefisso))
        return tr("L'archivio non è firmato");
    const QByteArray text = comment.mid(kPrefisso.size());
    const QByteArray signature = QByteArray::fromBase64(text);
    // One spelling only: what decodes must encode back to the same text.
    if (signature.size() != kBytesFirma || signature.toBase64() != text)
        return tr("La firma dell'archivio non si legge");
    crypto_sign_state state;
    crypto_sign_init(&state);
    if (!aggiorna(&state, archive, signedBytes))
        return tr("L'archivio non si legge");
    QByteArray sig = signature;
    if (crypto_sign_final_verify(&state, reinterpret_cast<unsigned char*>(sig.data()),
                                 reinterpret_cast<const unsigned char*>(publicKey.constData()))
        != 0)
        return tr("La firma dell'archivio non è valida: l'archivio è stato alterato o non viene dal "
                  "distributore del programma");
    return QString();
}

QString FirmaArchivio::verificaFile(const QString& archivePath, const QString& keyFile)
{
    const QByteArray key = leggiChiave(keyFile, kBytesChiavePubblica);
    if (key.isEmpty())
        return tr("Nessuna chiave valida per verificare l'aggiornamento: %1").arg(keyFile);
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return tr("L'archivio non si apre: %1").arg(file.errorString());
    return verifica(file, key);
}

QByteArray FirmaArchivio::leggiChiave(const QString& file, int bytes)
{
    QFile f(file);
    // Base64 needs about a third more than the key, so a 32-byte key is 44 characters, well under
    // the bound of 128, and a large file is not read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4 * bytes)
        return QByteArray();
    const QByteArray text = f.readAll().trimmed();
    const QByteArray key = QByteArray::fromBase64(text);
    // fromBase64 skips characters it does not know; encoding again and comparing refuses such
    // text.
    if (key.size() != bytes || key.toBase64() != text)
        return QByteArray();
    return key;
}

bool FirmaArchivio::scriviChiave(const QString& file, const QByteArray& key)
{
    // QSaveFile replaces the target only on commit(), which also fails after a write error, so an
    // existing key file is not left half written.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(key.toBase64() + '\n');
    return f.commit();
}

bool FirmaArchivio::creaChiavi(QByteArray* publicKey, QByteArray* secretKey)
{
    if (!sodiumPronto())
        return false;
    // libsodium writes through raw pointers, so both arrays need their full size first.
    publicKey->resize(kBytesChiavePubblica);
    secretKey->resize(kBytesChiaveSegreta);
    return crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey->data()),
                               reinterpret_cast<unsigned char*>(secretKey->data()))
           == 0;
}

bool FirmaArchivio::firma(const QString& archivePath, const QByteArray& secretKey, QString* error)
{
    const auto fallisce = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (secretKey.size() != kBytesChiaveSegreta || !sodiumPronto())
        return fallisce(tr("Chiave di firma non valida"));
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadWrite))
        return fallisce(file.errorString());
    const qint64 commentStart = inizioCommento(file, nullptr);
    if (commentStart < 0)
        return fallisce(tr("Il file non è un archivio ZIP completo"));
    const qint64 lengthAt = commentStart - 2;
    // Base64 turns each 3 bytes, rounded up, into 4 characters: a 64-byte signature gives 66 / 3 *
    // 4 = 88, and with the 8 of the prefix the comment is 96.
    const int commentLength = kPrefisso.size() + (kBytesFirma + 2) / 3 * 4;
    const char length[2] = {char(commentLength & 0xFF), char(commentLength >> 8)};
    // Cutting at the comment drops an earlier signature, so an archive can be signed again. The
    // new length must be in place before hashing, because it is among the signed bytes.
    if (!file.resize(commentStart) || !file.seek(lengthAt) || file.write(length, 2) != 2 || !file.flush())
        return fallisce(file.errorString());
    crypto_sign_state state;
    crypto_sign_init(&state);
    if (!aggiorna(&state, file, commentStart))
        return fallisce(file.errorString());
    QByteArray signature(kBytesFirma, 0);
    crypto_sign_final_create(&state, reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
    const QByteArray comment = kPrefisso + signature.toBase64();
    Q_ASSERT(comment.size() == commentLength);
    // Written last, since the signature does not cover its own text. The size must equal the
    // length already stored, or inizioCommento() would no longer match the record.
    if (!file.seek(commentStart) || file.write(comment) != comment.size() || !file.flush())
        return fallisce(file.errorString());
    qCDebug(lcUpdater) << "archive signed" << archivePath;
    return true;
}
