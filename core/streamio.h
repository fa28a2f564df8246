#pragma once

#include <QDataStream>
#include <QVector>

// Counted records of the stored files: a qint32 count and that many values.
// Every reader of counts goes through here, so a damaged count stops the read.
class StreamIO
{
public:
    // Reads a count; a negative one, or one that the bytes left in the file
    // cannot hold at minItemBytes each, marks the stream corrupt.
    static bool readCount(QDataStream& in, qint32& count, qint64 minItemBytes);
    // A qint32 count and that many values, replacing list; false on damage.
    template <typename T>
    static bool readVector(QDataStream& in, QVector<T>& list, qint64 minItemBytes)
    {
        qint32 n = 0;
        if (!readCount(in, n, minItemBytes))
            return false;
        list.clear();
        list.reserve(n);
        for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            T value{};
            in >> value;
            list.append(value);
        }
        return in.status() == QDataStream::Ok;
    }
    template <typename T>
    static void writeVector(QDataStream& out, const QVector<T>& list)
    {
        out << qint32(list.size());
        for (const T& value : list)
            out << value;
    }
};
