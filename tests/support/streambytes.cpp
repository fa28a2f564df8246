#include "streambytes.h"

bool removeOnlyCopy(QByteArray& bytes, const QByteArray& piece)
{
    const int at = bytes.indexOf(piece);
    if (at <= 0 || bytes.indexOf(piece, at + 1) != -1)
        return false;
    bytes.remove(at, piece.size());
    return true;
}
