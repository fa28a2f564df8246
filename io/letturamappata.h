#pragma once

#include <QIODevice>

// A document's file mapped in memory, read as a device. The pages the read
// has gone past are handed back to the system as it goes on: a large
// document would otherwise stay resident twice at its peak, as its bytes
// and as the drawing made of them. They come back from the file if a
// reader looks back. Read only; its reads copy straight from the mapping,
// as the stream asks a few bytes at a time.
class LetturaMappata : public QIODevice
{
public:
    // data: the mapping, page-aligned, left alive for the reader's life.
    LetturaMappata(const uchar* data, int size);
    ~LetturaMappata() override;

    bool open(OpenMode mode) override;
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    void rilascia(qint64 upTo);

    const uchar* m_inizio;
    qint64 m_dimensione;
    qint64 m_rilasciati = 0;
};
