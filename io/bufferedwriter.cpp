#include "io/bufferedwriter.h"

BufferedWriter::BufferedWriter(QIODevice* target, qint64 chunk)
    : m_target(target)
    , m_chunk(qMax<qint64>(chunk, 1))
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
    if (!m_failed && !m_buffer.isEmpty()) {
        m_failed = !m_target || m_target->write(m_buffer) != m_buffer.size();
        // Not clear(): it gives the reserved chunk back, and every chunk
        // after the first would grow again by reallocations.
        m_buffer.resize(0);
    }
    return !m_failed;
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
    if (m_buffer.size() >= m_chunk && !flushToTarget())
        return -1;
    return size;
}
