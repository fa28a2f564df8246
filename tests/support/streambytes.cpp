#include "streambytes.h"

bool removeOnlyCopy(QByteArray& bytes, const QByteArray& piece)
{
    const int at = bytes.indexOf(piece);
    if (at <= 0 || bytes.indexOf(piece, at + 1) != -1)
        return false;
    bytes.remove(at, piece.size());
    return true;
}

QByteArray ownLists(const QVector<qreal>& reals, const QVector<int>& ints, const QVector<bool>& flags,
                    const QVector<QString>& texts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << reals << ints << flags << texts;
    return bytes;
}
