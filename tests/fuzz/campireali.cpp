/*
 * Finds doubles in a byte stream by their look alone and makes copies of the stream with one of
 * them replaced by an extreme value. posizioni() supplies the sorted offsets, and numeroVarianti()
 * multiplies their number by that of valori(). An index below that product selects one offset and
 * one value in variante(), which must get the offsets computed from the same bytes. No state is
 * kept between calls.
 */
#include "campireali.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <QtEndian>

namespace {

constexpr int kDouble = 8;

double letto(const QByteArray& bytes, int at)
{
    const quint64 bits = qFromBigEndian<quint64>(bytes.constData() + at);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool zeri(const QByteArray& bytes, int at)
{
    // The lower bound matters because the backward walk in posizioni() steps below 0.
    if (at < 0 || at + kDouble > bytes.size())
        return false;
    for (int i = 0; i < kDouble; ++i) {
        if (bytes.at(at + i) != 0)
            return false;
    }
    return true;
}

// Eight bytes of a counted string, a colour or two integers seldom read as a
// magnitude between these: most shifted doubles fall far outside them too.
bool plausibile(double value)
{
    const double size = std::fabs(value);
    return std::isfinite(value) && size >= 1e-4 && size <= 1e9;
}

} // namespace

QVector<int> CampiReali::posizioni(const QByteArray& bytes)
{
    QVector<int> found;
    QVector<bool> taken(bytes.size(), false);
    // After a hit the scan jumps past all eight bytes, so found numbers never overlap; after a
    // miss it moves by one, since fields need not be aligned.
    for (int at = 0; at + kDouble <= bytes.size();) {
        if (plausibile(letto(bytes, at))) {
            found.append(at);
            for (int i = 0; i < kDouble; ++i)
                taken[at + i] = true;
            at += kDouble;
        } else {
            ++at;
        }
    }
    // A zero beside a found number, forward and back, as a transform's nine
    // values or a point at the origin are written.
    const QVector<int> numbers = found;
    const auto free = [&](int at) {
        if (!zeri(bytes, at))
            return false;
        for (int i = 0; i < kDouble; ++i) {
            if (taken[at + i])
                return false;
        }
        return true;
    };
    for (const int start : numbers) {
        for (int step : {kDouble, -kDouble}) {
            // The walk stops at the first eight bytes that are not all zero, already taken or
            // outside the stream.
            for (int at = start + step; free(at); at += step) {
                found.append(at);
                for (int i = 0; i < kDouble; ++i)
                    taken[at + i] = true;
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

QVector<double> CampiReali::valori()
{
    const double inf = std::numeric_limits<double>::infinity();
    return {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308, 2147483648.0};
}

int CampiReali::numeroVarianti(const QByteArray& bytes)
{
    return posizioni(bytes).size() * valori().size();
}

QByteArray CampiReali::variante(const QByteArray& bytes, const QVector<int>& posizioni, int index)
{
    const QVector<double> values = valori();
    // With five values, index 7 means position 7 / 5 = 1 and value 7 % 5 = 2, the NaN.
    const int at = posizioni.at(index / values.size());
    const double value = values.at(index % values.size());
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray out = bytes;
    qToBigEndian(bits, out.data() + at);
    return out;
}
