// Entry point of the update-archive check: the end record, its comment and
// the signature, on any bytes, as Updater verifies a downloaded archive.
#include <cstdio>
#include <cstdlib>

#include <QBuffer>

#include "chiavefuzzaggiornamento.h"
#include "fuzzlettore.h"
#include "updater/firmaarchivio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray key = ChiaveFuzzAggiornamento::pubblica();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool accepted = FirmaArchivio::verifica(buffer, key).isEmpty();
    QByteArray comment;
    const qint64 start = FirmaArchivio::inizioCommento(buffer, &comment);
    if (start > qint64(size) || (start >= 0 && start + comment.size() != qint64(size))) {
        std::fprintf(stderr, "fuzz_aggiornamento: commento fuori dall'archivio\n");
        std::abort();
    }
    if (accepted && (start < 0 || !comment.startsWith("VLTSIG1:") || comment.size() != 96)) {
        std::fprintf(stderr, "fuzz_aggiornamento: accettato senza la sua firma\n");
        std::abort();
    }
    FuzzLettore::setUltimoAccettato(accepted);
    return 0;
}
