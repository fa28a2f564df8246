#pragma once

#include <QByteArray>
#include <QIODevice>

#include <future>

// A write-only device that gathers what a stream writes in large chunks and
// hands them to the target device. A document's save writes hundreds of
// thousands of small values; each write through a file costs far more than
// the bytes it carries. A file's bytes go to the disk chunk by chunk, so
// the sync that ends a safe save finds less left to write.
class BufferedWriter : public QIODevice
{
public:
    explicit BufferedWriter(QIODevice* target, qint64 chunk = 1 << 20);
    ~BufferedWriter() override;

    bool isSequential() const override { return true; }
    // Hands what is gathered to the target; false when the target refused
    // any of it (then every later write fails too).
    bool flushToTarget();
    // Bytes still being made elsewhere go here, in the order of the writes:
    // what is written after them waits in memory until they are ready. An
    // empty result fails the writer.
    void writeLater(std::future<QByteArray> later);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Hands over what can go: all of it when wait is true, else what comes
    // before bytes not ready yet.
    bool flush(bool wait);
    bool send(const char* data, qint64 size);
    // Sets the disk writing what a file holds so far, without waiting.
    void startWriteBack();

    QIODevice* m_target;
    qint64 m_chunk;
    // The size at which the next write hands the buffer over.
    qint64 m_flushAt;
    QByteArray m_buffer;
    std::future<QByteArray> m_later;
    // Where in m_buffer m_later's bytes go.
    int m_laterAt = -1;
    bool m_failed = false;
};
