#include "scrittorelas.h"

#include "exchange/lettorelas.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

void piazza(QByteArray& bytes, int at, const QByteArray& what)
{
    if (bytes.size() < at + what.size())
        bytes.resize(at + what.size());
    std::copy(what.begin(), what.end(), bytes.begin() + at);
}

template <typename T>
QByteArray le(T value)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    s << value;
    return out;
}

} // namespace

QByteArray ScrittoreLas::bytes() const
{
    const int headerSize = versioneMinore >= 4 ? 375 : versioneMinore == 3 ? 235 : 227;
    QByteArray vlr;
    if (recordLaszip) {
        vlr = QByteArray(54, '\0');
        piazza(vlr, 2, QByteArray("laszip encoded"));
        piazza(vlr, 18, le<quint16>(22204));
        piazza(vlr, 20, le<quint16>(4));
        vlr += QByteArray(4, '\0');
    }
    const int record = qMax(20, LettoreLas::lunghezzaMinima(formato)) + extra;
    QByteArray out(headerSize, '\0');
    piazza(out, 0, QByteArray("LASF"));
    out[24] = char(1);
    out[25] = char(versioneMinore);
    piazza(out, 94, le<quint16>(quint16(headerSize)));
    piazza(out, 96, le<quint32>(quint32(headerSize + vlr.size())));
    piazza(out, 100, le<quint32>(recordLaszip ? 1 : 0));
    out[104] = char(formato);
    piazza(out, 105, le<quint16>(quint16(record)));
    const qint64 count = punti.size() + conteggioInPiu;
    piazza(out, 107, le<quint32>(conteggio64 ? 0u : quint32(count)));
    double lo[3] = {min[0], min[1], min[2]};
    double hi[3] = {max[0], max[1], max[2]};
    if (!boxDato && !punti.isEmpty()) {
        for (int i = 0; i < 3; ++i) {
            lo[i] = hi[i] = i == 0 ? punti[0].x : i == 1 ? punti[0].y : punti[0].z;
        }
        for (const Punto& p : punti) {
            const double v[3] = {p.x, p.y, p.z};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        piazza(out, 131 + 8 * i, le<double>(scala[i]));
        piazza(out, 155 + 8 * i, le<double>(offset[i]));
        piazza(out, 179 + 16 * i, le<double>(hi[i]));
        piazza(out, 187 + 16 * i, le<double>(lo[i]));
    }
    if (versioneMinore >= 4)
        piazza(out, 247, le<quint64>(quint64(count)));
    out += vlr;
    const int colours = LettoreLas::offsetColori(formato);
    for (const Punto& p : punti) {
        QByteArray r(record, '\0');
        const double v[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i)
            piazza(r, 4 * i, le<qint32>(qint32(std::llround((v[i] - offset[i]) / scala[i]))));
        if (colours >= 0) {
            piazza(r, colours, le<quint16>(p.r));
            piazza(r, colours + 2, le<quint16>(p.g));
            piazza(r, colours + 4, le<quint16>(p.b));
        }
        out += r;
    }
    return out;
}

bool ScrittoreLas::scrivi(const QString& path) const
{
    QFile file(path);
    const QByteArray all = bytes();
    return file.open(QIODevice::WriteOnly) && file.write(all) == all.size();
}
