#include "io/letturamappata.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Handed back in steps of this much, keeping this much behind the reader:
// the few readers that look back do so within a record.
constexpr qint64 kPasso = 8 << 20;
constexpr qint64 kMargine = 1 << 20;

} // namespace

LetturaMappata::LetturaMappata(const uchar* data, int size)
    : m_bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), size))
    , m_inizio(data)
{
    setBuffer(&m_bytes);
}

LetturaMappata::~LetturaMappata()
{
    close();
}

qint64 LetturaMappata::readData(char* data, qint64 maxSize)
{
    const qint64 read = QBuffer::readData(data, maxSize);
    const qint64 at = pos();
    if (at - kMargine - m_rilasciati >= kPasso)
        rilascia(at - kMargine);
    return read;
}

void LetturaMappata::rilascia(qint64 upTo)
{
    const qint64 page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return;
    const qint64 end = upTo / page * page;
    if (end <= m_rilasciati)
        return;
    // The mapping is shared and read-only: its pages come back from the file.
    madvise(const_cast<uchar*>(m_inizio) + m_rilasciati, size_t(end - m_rilasciati), MADV_DONTNEED);
    m_rilasciati = end;
}
