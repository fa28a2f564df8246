/*
 * Writes and reads the favourite colours as a count followed by name and colour pairs.
 */
#include "styles/coloripreferiti.h"

#include <QDataStream>

#include "core/streamio.h"

namespace {
// The smallest pair: an empty name and a colour.
constexpr qint64 kCoppiaMinimaBytes = 4 + 11;
} // namespace

void ColoriPreferiti::scrivi(QDataStream& out) const
{
    out << qint32(nomi.size());
    for (int i = 0; i < nomi.size(); ++i)
        out << nomi.at(i) << colori.value(i);
}

bool ColoriPreferiti::leggi(QDataStream& in)
{
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, kCoppiaMinimaBytes))
        return false;
    // Pairs gather in local lists and replace the members only after the last one is read.
    QVector<QString> names;
    QVector<QColor> colours;
    names.reserve(n);
    colours.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        QString name;
        QColor colour;
        in >> name;
        if (in.status() != QDataStream::Ok || !StreamIO::readColor(in, colour))
            return false;
        names.append(name);
        colours.append(colour);
    }
    nomi = names;
    colori = colours;
    return true;
}
