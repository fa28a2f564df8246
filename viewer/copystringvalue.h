#pragma once

#include <cstring>
#include <limits>
#include <type_traits>

#include <QByteArray>
#include <QString>

#include "viewer/pclheader.h"

// Number reading of the text bodies, in the C locale whatever the user's.
namespace ValoreTesto {

// The longest decimal integer after the leading blanks ("2.7" gives 2);
// false when there is none or it lies outside lo ... hi.
bool intero(const char* s, int n, qint64 lo, qint64 hi, qint64& value);
// The longest decimal number after the leading blanks; false when there is
// none or it overflows the type (single precision when single is true).
bool reale(const char* s, int n, bool single, double& value);
// The C library's string-to-double reading: 0 when no number begins it.
double strtodC(const char* s, int n);
// Truncation toward zero as the processor does it: a value outside the
// range, or not a number, gives the lowest one.
qint32 tronca32(double v);
qint64 tronca64(double v);

template <typename T>
T daTesto(const char* s, int n)
{
    if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (!reale(s, n, std::is_same_v<T, float>, v))
            v = strtodC(s, n);
        if constexpr (std::is_same_v<T, float>) {
            if (v > double(std::numeric_limits<float>::max()))
                return std::numeric_limits<float>::infinity();
            if (v < double(std::numeric_limits<float>::lowest()))
                return -std::numeric_limits<float>::infinity();
        }
        return T(v);
    } else {
        // The 8-bit types are read as 32-bit integers and narrowed.
        using Letto = std::conditional_t<sizeof(T) == 1, qint32, T>;
        qint64 v = 0;
        if (intero(s, n, qint64(std::numeric_limits<Letto>::min()), qint64(std::numeric_limits<Letto>::max()), v))
            return T(Letto(v));
        const double d = strtodC(s, n);
        if constexpr (std::is_same_v<T, quint32>)
            return T(quint64(tronca64(d)));
        else
            return T(tronca32(d));
    }
}

} // namespace ValoreTesto

// One token of a text body into element `element` of field `field` of point
// `point`: "nan" stores a quiet NaN (0 in an integer field) and clears
// isDense; nothing is written outside data.
template <typename T>
void copyStringValue(const char* token, int length, PCLHeader& header, unsigned point, unsigned field,
                     unsigned element)
{
    T value;
    if (length == 3 && std::memcmp(token, "nan", 3) == 0) {
        value = std::is_floating_point_v<T> ? std::numeric_limits<T>::quiet_NaN() : T(0);
        header.isDense = 0;
    } else {
        value = ValoreTesto::daTesto<T>(token, length);
    }
    const quint64 at = quint64(point) * header.pointStep + quint64(header.fields.at(int(field)).offset)
                       + quint64(element) * sizeof(T);
    if (at + sizeof(T) <= quint64(header.data.size()))
        std::memcpy(header.data.data() + at, &value, sizeof(T));
}

template <typename T>
void copyStringValue(const QString& token, PCLHeader& header, unsigned point, unsigned field, unsigned element)
{
    const QByteArray utf8 = token.toUtf8();
    copyStringValue<T>(utf8.constData(), utf8.size(), header, point, field, element);
}
