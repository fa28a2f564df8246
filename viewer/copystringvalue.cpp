/*
 * Turns text tokens into numbers by hand-written scanning, so the user's locale plays no part.
 * intero and reale take the longest valid prefix and report failure; strtodC is the fallback whose
 * result tronca32 and tronca64 bring into integer range. daTesto in the header chains them in that
 * order.
 */
#include "viewer/copystringvalue.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <locale.h>

namespace {

bool bianco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// The application sets the user's locale: numbers are read in the C one.
locale_t localeC()
{
    // Made once, on the first call, and kept for the life of the process; the global locale is
    // left alone.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return c;
}

// A NUL-terminated copy of the token, on the stack when it is short.
class Copia
{
public:
    // Up to 63 characters fit with their terminator; from 64 on the QByteArray holds the copy.
    // m_testo may point into the object itself, so a Copia is used where it is built and not
    // copied.
    Copia(const char* s, int n)
    {
        if (n < int(sizeof(m_corta))) {
            std::memcpy(m_corta, s, size_t(n));
            m_corta[n] = 0;
            m_testo = m_corta;
        } else {
            m_lunga = QByteArray(s, n);
            m_testo = m_lunga.constData();
        }
    }
    const char* testo() const { return m_testo; }

private:
    char m_corta[64];
    QByteArray m_lunga;
    const char* m_testo;
};

} // namespace

namespace ValoreTesto {

bool intero(const char* s, int n, qint64 lo, qint64 hi, qint64& value)
{
    int i = 0;
    while (i < n && bianco(s[i]))
        ++i;
    bool negativo = false;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        negativo = s[i++] == '-';
    if (i >= n || !cifra(s[i]))
        return false;
    // Past 2^40 every type here is out of range already.
    constexpr qint64 kTetto = qint64(1) << 40;
    qint64 v = 0;
    for (; i < n && cifra(s[i]); ++i) {
        v = v * 10 + (s[i] - '0');
        // Checked at each digit, so v is at most 2^40 before the next multiplication and v * 10 +
        // 9 cannot overflow. value is left untouched on failure.
        if (v > kTetto)
            return false;
    }
    if (negativo)
        v = -v;
    if (v < lo || v > hi)
        return false;
    value = v;
    return true;
}

bool reale(const char* s, int n, bool single, double& value)
{
    int i = 0;
    while (i < n && bianco(s[i]))
        ++i;
    const int inizio = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int cifre = 0;
    for (; i < n && cifra(s[i]); ++i)
        ++cifre;
    if (i < n && s[i] == '.') {
        ++i;
        for (; i < n && cifra(s[i]); ++i)
            ++cifre;
    }
    if (cifre == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        // An exponent counts only if a digit follows: "1e+" is read as 1, and "1e+2" as 100.
        if (j < n && cifra(s[j])) {
            while (j < n && cifra(s[j]))
                ++j;
            i = j;
        }
    }
    // from_chars takes no plus sign; what is left is a valid number.
    const char* first = s + inizio + (s[inizio] == '+' ? 1 : 0);
    const char* last = s + i;
    if (single) {
        float f = 0;
        const std::from_chars_result r = std::from_chars(first, last, f);
        // from_chars leaves f unchanged here, so the text is read again: for a float, "1e39"
        // becomes infinite and fails, while "1e-50" becomes 0 and is accepted.
        if (r.ec == std::errc::result_out_of_range) {
            // Past the range it fails; below it, it is read as the C library does.
            const Copia copia(s + inizio, i - inizio);
            errno = 0;
            f = strtof_l(copia.testo(), nullptr, localeC());
            if (errno == ERANGE && std::isinf(f))
                return false;
        }
        value = double(f);
    } else {
        double d = 0;
        const std::from_chars_result r = std::from_chars(first, last, d);
        if (r.ec == std::errc::result_out_of_range) {
            const Copia copia(s + inizio, i - inizio);
            errno = 0;
            d = strtod_l(copia.testo(), nullptr, localeC());
            if (errno == ERANGE && std::isinf(d))
                return false;
        }
        value = d;
    }
    return true;
}

double strtodC(const char* s, int n)
{
    const Copia copia(s, n);
    return strtod_l(copia.testo(), nullptr, localeC());
}

qint32 tronca32(double v)
{
    // Written as a negated test so that NaN, which fails both comparisons, is caught too. The
    // lower bound is one further out because -2147483648.5 still truncates into range.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

qint64 tronca64(double v)
{
    // 2^63 - 1 has no exact double, so the upper bound is 2^63, excluded. For a quint32 field "-1"
    // comes through here and wraps to 4294967295.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

} // namespace ValoreTesto
