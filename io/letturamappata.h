#pragma once

#include <QBuffer>
#include <QByteArray>

// A document's file mapped in memory, read as a buffer. The pages the read
// has gone past are handed back to the system as it goes on: a large
// document would otherwise stay resident twice at its peak, as its bytes
// and as the drawing made of them. They come back from the file if a
// reader looks back.
class LetturaMappata : public QBuffer
{
public:
    // data: the mapping, page-aligned, left alive for the reader's life.
    LetturaMappata(const uchar* data, int size);
    ~LetturaMappata() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void rilascia(qint64 upTo);

    QByteArray m_bytes;
    const uchar* m_inizio;
    qint64 m_rilasciati = 0;
};
