#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that gathers what a stream writes in large chunks and
// hands them to the target device. A document's save writes hundreds of
// thousands of small values; each write through a file costs far more than
// the bytes it carries.
class BufferedWriter : public QIODevice
{
public:
    explicit BufferedWriter(QIODevice* target, qint64 chunk = 1 << 20);
    ~BufferedWriter() override;

    bool isSequential() const override { return true; }
    // Hands what is gathered to the target; false when the target refused
    // any of it (then every later write fails too).
    bool flushToTarget();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* m_target;
    qint64 m_chunk;
    QByteArray m_buffer;
    bool m_failed = false;
};
