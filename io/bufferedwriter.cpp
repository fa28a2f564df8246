#include "io/bufferedwriter.h"

#include <QFileDevice>

#include <chrono>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

BufferedWriter::BufferedWriter(QIODevice* target, qint64 chunk)
    : m_target(target)
    , m_chunk(qMax<qint64>(chunk, 1))
    , m_flushAt(m_chunk)
{
    m_buffer.reserve(int(m_chunk));
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

BufferedWriter::~BufferedWriter()
{
    flushToTarget();
}

bool BufferedWriter::flushToTarget()
{
    return flush(true);
}

void BufferedWriter::writeLater(std::future<QByteArray> later)
{
    // One piece waits at a time.
    flush(true);
    m_later = std::move(later);
    m_laterAt = m_buffer.size();
}

bool BufferedWriter::send(const char* data, qint64 size)
{
    if (!m_failed && size > 0)
        m_failed = !m_target || m_target->write(data, size) != size;
    return !m_failed;
}

bool BufferedWriter::flush(bool wait)
{
    if (m_laterAt >= 0) {
        if (!wait && m_later.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // Asked again a chunk later, not at every write.
            m_flushAt = m_buffer.size() + m_chunk;
            return !m_failed;
        }
        QByteArray later;
        try {
            later = m_later.get();
        } catch (...) {
        }
        m_failed = m_failed || later.isEmpty();
        send(m_buffer.constData(), m_laterAt);
        send(later.constData(), later.size());
        send(m_buffer.constData() + m_laterAt, m_buffer.size() - m_laterAt);
        m_laterAt = -1;
        m_later = {};
    } else {
        send(m_buffer.constData(), m_buffer.size());
    }
    if (!wait)
        startWriteBack();
    // Not clear(): it gives the reserved chunk back, and every chunk after
    // the first would grow again by reallocations.
    m_buffer.resize(0);
    m_flushAt = m_chunk;
    return !m_failed;
}

void BufferedWriter::startWriteBack()
{
#ifdef Q_OS_LINUX
    auto* file = qobject_cast<QFileDevice*>(m_target);
    if (m_failed || !file || !file->flush())
        return;
    // Only a request: a failure shows in the writes and the sync after it.
    if (file->handle() >= 0)
        sync_file_range(file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

qint64 BufferedWriter::readData(char*, qint64)
{
    return -1;
}

qint64 BufferedWriter::writeData(const char* data, qint64 size)
{
    if (m_failed)
        return -1;
    m_buffer.append(data, int(size));
    if (m_buffer.size() >= m_flushAt && !flush(false))
        return -1;
    return size;
}
