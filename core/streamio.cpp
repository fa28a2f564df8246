#include "core/streamio.h"

#include <QIODevice>

bool StreamIO::readCount(QDataStream& in, qint32& count, qint64 minItemBytes)
{
    count = 0;
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return false;
    // A count that the bytes still in the file cannot hold is damage, not data.
    QIODevice* device = in.device();
    const qint64 left = device ? (device->isSequential() ? device->bytesAvailable()
                                                         : device->size() - device->pos())
                               : 0;
    if (n < 0 || (minItemBytes > 0 && qint64(n) > left / minItemBytes)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = n;
    return true;
}
