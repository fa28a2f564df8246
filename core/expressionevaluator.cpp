#include "expressionevaluator.h"

#include <QChar>
#include <QLocale>
#include <QVarLengthArray>

namespace {

// Parentheses nested deeper than this are refused: nobody types them, and a
// hostile text must not exhaust the stack of the recursive descent.
constexpr int kMaxDepth = 256;

constexpr int kFastDigits = 15;
constexpr int kMaxExactPow10 = 22;
constexpr double kPow10[kMaxExactPow10 + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The blanks JavaScript skips between tokens (line terminators included).
inline bool isBlank(char16_t c)
{
    if (c < 0x80)
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    return QChar(c).isSpace();
}

// Correctly rounded conversion of one number token, independent of the
// process locale. Only text already checked to be digits, one decimal point
// and an optional exponent arrives here.
double tokenToDouble(const QChar* begin, qsizetype length, bool hasComma)
{
    static const QLocale cLocale = QLocale::c();
    if (!hasComma)
        return cLocale.toDouble(QStringView(begin, length));

    QVarLengthArray<QChar, 64> copy(static_cast<int>(length));
    for (qsizetype i = 0; i < length; ++i)
        copy[static_cast<int>(i)] = begin[i] == u',' ? QChar(u'.') : begin[i];
    return cLocale.toDouble(QStringView(copy.constData(), length));
}

class Parser
{
public:
    Parser(QStringView text, bool commaIsPoint)
        : m_p(text.data())
        , m_end(text.data() + text.size())
        , m_commaIsPoint(commaIsPoint)
    {
    }

    bool parse(double& value)
    {
        if (!expression(value))
            return false;
        skipBlanks();
        return m_p == m_end;
    }

private:
    // 0 at the end of the text; a NUL inside the text matches nothing either.
    char16_t peek() const { return m_p < m_end ? m_p->unicode() : 0; }

    void skipBlanks()
    {
        while (m_p < m_end && isBlank(m_p->unicode()))
            ++m_p;
    }

    // sum := product (('+' | '-') product)*
    bool expression(double& value)
    {
        if (!product(value))
            return false;
        for (;;) {
            skipBlanks();
            const char16_t op = peek();
            if (op != u'+' && op != u'-')
                return true;
            ++m_p;
            // "++" and "--" are increment operators in JavaScript, not two signs.
            if (peek() == op)
                return false;
            double rhs;
            if (!product(rhs))
                return false;
            value = op == u'+' ? value + rhs : value - rhs;
        }
    }

    // product := signed (('*' | '/') signed)*
    bool product(double& value)
    {
        if (!signedOperand(value))
            return false;
        for (;;) {
            skipBlanks();
            const char16_t op = peek();
            if (op != u'*' && op != u'/')
                return true;
            ++m_p;
            double rhs;
            if (!signedOperand(rhs))
                return false;
            value = op == u'*' ? value * rhs : value / rhs;
        }
    }

    // signed := ('+' | '-')* primary; the signs are folded in a loop, so a
    // long run of them costs no stack.
    bool signedOperand(double& value)
    {
        bool negative = false;
        for (;;) {
            skipBlanks();
            const char16_t sign = peek();
            if (sign != u'+' && sign != u'-')
                break;
            ++m_p;
            if (peek() == sign)
                return false;
            if (sign == u'-')
                negative = !negative;
        }
        if (!primary(value))
            return false;
        if (negative)
            value = -value;
        return true;
    }

    // primary := number | '(' sum ')'
    bool primary(double& value)
    {
        if (peek() != u'(')
            return number(value);
        if (++m_depth > kMaxDepth)
            return false;
        ++m_p;
        if (!expression(value))
            return false;
        skipBlanks();
        if (peek() != u')')
            return false;
        ++m_p;
        --m_depth;
        return true;
    }

    // number := digits ['.' digits] [('e' | 'E') ['+' | '-'] digits], with at
    // least one digit before the exponent. Leading zeros are plain decimal
    // digits: "012" is twelve, never an octal literal.
    bool number(double& value)
    {
        const QChar* const start = m_p;
        bool hasComma = false;
        bool hasDigits = false;
        // Collected on the way for the exact fast path below.
        quint64 mantissa = 0;
        int significant = 0;
        int fractionDigits = 0;
        auto takeDigit = [&](char16_t c) {
            const int d = c - u'0';
            if (mantissa == 0 && d == 0)
                return; // leading zero: not significant
            if (++significant <= kFastDigits)
                mantissa = mantissa * 10 + quint64(d);
        };

        while (isDigit(peek())) {
            takeDigit(peek());
            ++m_p;
            hasDigits = true;
        }
        const char16_t point = peek();
        if (point == u'.' || (m_commaIsPoint && point == u',')) {
            hasComma = point == u',';
            ++m_p;
            while (isDigit(peek())) {
                takeDigit(peek());
                ++fractionDigits;
                ++m_p;
                hasDigits = true;
            }
        }
        if (!hasDigits)
            return false;

        int exponent = 0;
        const char16_t e = peek();
        if (e == u'e' || e == u'E') {
            ++m_p;
            bool negativeExponent = false;
            if (peek() == u'+' || peek() == u'-') {
                negativeExponent = peek() == u'-';
                ++m_p;
            }
            if (!isDigit(peek()))
                return false;
            while (isDigit(peek())) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (peek() - u'0');
                ++m_p;
            }
            if (negativeExponent)
                exponent = -exponent;
        }

        // Exact fast path: up to 15 significant digits are an exact integer
        // below 2^53, and 10^0 .. 10^22 are exact doubles, so one IEEE
        // multiplication or division rounds the true value correctly.
        // Anything else goes through the full conversion.
        const int scale = exponent - fractionDigits;
        if (significant <= kFastDigits && scale >= -kMaxExactPow10 && scale <= kMaxExactPow10) {
            const double m = double(mantissa);
            value = scale >= 0 ? m * kPow10[scale] : m / kPow10[-scale];
        } else {
            value = tokenToDouble(start, m_p - start, hasComma);
        }
        return true;
    }

    const QChar* m_p;
    const QChar* const m_end;
    const bool m_commaIsPoint;
    int m_depth = 0;
};

} // namespace

bool ExpressionEvaluator::evaluate(QStringView text, double& value, bool commaIsPoint)
{
    Parser parser(text, commaIsPoint);
    double result = 0.0;
    if (!parser.parse(result))
        return false;
    value = result;
    return true;
}
