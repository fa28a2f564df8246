#include "io/letturamappata.h"

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Handed back in steps of this much, keeping this much behind the reader:
// the few readers that look back do so within a record.
constexpr qint64 kPasso = 8 << 20;
constexpr qint64 kMargine = 1 << 20;

} // namespace

LetturaMappata::LetturaMappata(const uchar* data, int size)
    : m_inizio(data)
    , m_dimensione(data ? size : 0)
{
}

LetturaMappata::~LetturaMappata()
{
    close();
}

bool LetturaMappata::open(OpenMode mode)
{
    if (mode & (WriteOnly | Append | Truncate))
        return false;
    return QIODevice::open(mode | Unbuffered);
}

qint64 LetturaMappata::size() const
{
    return m_dimensione;
}

bool LetturaMappata::seek(qint64 pos)
{
    // Within the bytes, as a read-only buffer allows.
    if (pos < 0 || pos > m_dimensione)
        return false;
    return QIODevice::seek(pos);
}

qint64 LetturaMappata::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    const qint64 read = qMin(maxSize, m_dimensione - at);
    if (read <= 0)
        return 0;
    memcpy(data, m_inizio + at, size_t(read));
    if (at - kMargine - m_rilasciati >= kPasso)
        rilascia(at - kMargine);
    return read;
}

qint64 LetturaMappata::writeData(const char*, qint64)
{
    return -1;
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
