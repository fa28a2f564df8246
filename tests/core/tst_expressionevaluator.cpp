// The arithmetic typed into numeric fields. Expected values are what
// JavaScript gives for the same text (checked with a JavaScript engine); the
// C++ literals below are correctly rounded by the compiler, so results are
// compared bit for bit.

#include "core/expressionevaluator.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

quint64 bits(double d)
{
    quint64 b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

QString bitText(double d)
{
    return QStringLiteral("%1 (%2)").arg(d, 0, 'g', 17).arg(bits(d), 16, 16, QLatin1Char('0'));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

class TestExpressionEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void commaAsPoint_data();
    void commaAsPoint();

    void nesting();
    void numbersMatchFullConversion();
};

void TestExpressionEvaluator::initTestCase()
{
    // The result must not depend on the user's locale.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestExpressionEvaluator::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Number forms
    QTest::newRow("integer") << "7" << 7.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
    QTest::newRow("no integer part") << ".5" << 0.5;
    QTest::newRow("no fraction digits") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative exponent upper case") << "2.5E-2" << 0.025;
    QTest::newRow("explicit plus exponent") << "1E+3" << 1000.0;
    QTest::newRow("point then exponent") << "5.e3" << 5000.0;
    QTest::newRow("fraction then exponent") << ".5e1" << 5.0;
    // Here we part from JavaScript, which reads "012" as octal or refuses it.
    QTest::newRow("leading zeros are decimal") << "012" << 12.0;
    QTest::newRow("leading zeros with fraction") << "00.5" << 0.5;

    // Correct rounding of the literal
    QTest::newRow("0.1") << "0.1" << 0.1;
    QTest::newRow("15 digits, fast path") << "123456789012345" << 123456789012345.0;
    QTest::newRow("16 digits") << "1234567890123456.5" << 1234567890123456.5;
    QTest::newRow("2^53 + 1 rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("30 digits") << "123456789012345678901234567890" << 1.2345678901234568e+29;
    QTest::newRow("1e22 exact") << "1e22" << 1e22;
    QTest::newRow("1e23 not exact") << "1e23" << 1e23;
    QTest::newRow("many fraction digits") << "3.14159265358979323846264338327950288" << 3.141592653589793;
    QTest::newRow("tiny mantissa big exponent") << "0.000000000000000000000000000001e30" << 1.0;
    QTest::newRow("small value") << "89255.0e-22" << 8.9255e-18;
    QTest::newRow("smallest normal") << "2.2250738585072011e-308" << 2.225073858507201e-308;
    QTest::newRow("subnormal") << "4.9e-324" << 5e-324;
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    QTest::newRow("overflow to infinity") << "1e400" << kInf;
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << kInf;

    // Arithmetic, IEEE like JavaScript
    QTest::newRow("precedence") << "2*120+15" << 255.0;
    QTest::newRow("precedence right") << "2+3*4" << 14.0;
    QTest::newRow("parentheses") << "(2+3)*4" << 20.0;
    QTest::newRow("left associative minus") << "2-3-4" << -5.0;
    QTest::newRow("left associative divide") << "4/2/2" << 1.0;
    QTest::newRow("order of rounding 7/10*3") << "7/10*3" << 2.0999999999999996;
    QTest::newRow("order of rounding 3*7/10") << "3*7/10" << 2.1;
    QTest::newRow("0.1+0.2") << "0.1+0.2" << 0.30000000000000004;
    QTest::newRow("1.1*1.1") << "1.1*1.1" << 1.2100000000000002;
    QTest::newRow("1-0.9") << "1-0.9" << 0.09999999999999998;
    QTest::newRow("1/3") << "1/3" << 0.3333333333333333;
    QTest::newRow("product overflows") << "8.98846567431158e307*2" << kInf;
    QTest::newRow("one over zero") << "1/0" << kInf;
    QTest::newRow("minus one over zero") << "-1/0" << -kInf;
    QTest::newRow("one over minus zero") << "1/-0" << -kInf;

    // Signs
    QTest::newRow("negated parentheses") << "-(2+3)" << -5.0;
    QTest::newRow("sign after operator") << "2*-3" << -6.0;
    QTest::newRow("both operands negative") << "-2*-2" << 4.0;
    QTest::newRow("plus minus") << "+-3" << -3.0;
    QTest::newRow("minus blank minus") << "- -3" << 3.0;
    QTest::newRow("binary minus then sign") << "2- -3" << 5.0;
    QTest::newRow("sign chain") << "2-+-+3" << 5.0;
    QTest::newRow("negative zero") << "-0" << -0.0;
    QTest::newRow("zero times minus one") << "0*-1" << -0.0;
    QTest::newRow("mixed") << "2- -3*-(4.5/-.5)+1e2/-8" << 16.5;

    // Blanks
    QTest::newRow("surrounding blanks") << " 2 + 3 " << 5.0;
    QTest::newRow("tab and line end of a text file") << "\t1.5\r\n" << 1.5;
    QTest::newRow("no-break space") << QString::fromUtf8("2\u00a0+1") << 3.0;
    QTest::newRow("newline before operator") << "2\n-3" << -1.0;
    QTest::newRow("blanks inside parentheses") << "( 1 )" << 1.0;
}

void TestExpressionEvaluator::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    double value = 42.0;
    QVERIFY(ExpressionEvaluator::evaluate(text, value));
    QVERIFY2(bits(value) == bits(expected),
             qPrintable(bitText(value) + QStringLiteral(" != ") + bitText(expected)));
}

void TestExpressionEvaluator::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("unit after number") << "3cm";
    QTest::newRow("Infinity") << "Infinity";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("script") << "Math.sqrt(4)";
    QTest::newRow("power operator") << "2**3";
    QTest::newRow("two numbers") << "2 3";
    QTest::newRow("two numbers on two lines") << "2\n3";
    QTest::newRow("empty parentheses") << "()";
    QTest::newRow("unclosed parenthesis") << "(2";
    QTest::newRow("stray closing parenthesis") << "2)";
    QTest::newRow("call") << "(2)(3)";
    QTest::newRow("number then parenthesis") << "2(3)";
    QTest::newRow("trailing operator") << "2+";
    QTest::newRow("leading multiply") << "*2";
    QTest::newRow("bare plus") << "+";
    QTest::newRow("bare minus") << "-";
    QTest::newRow("decrement") << "2--3";
    QTest::newRow("prefix decrement") << "--3";
    QTest::newRow("increment") << "2++3";
    QTest::newRow("line comment") << "2//3";
    QTest::newRow("block comment") << "2/*3*/";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent sign without digits") << "1e+";
    QTest::newRow("point alone") << ".";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("double point") << "5..5";
    QTest::newRow("blank inside number") << "1 .5";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("digit separator") << "1_000";
    QTest::newRow("comma without comma mode") << "1,5";
    QTest::newRow("statement separator") << "2;";
    QTest::newRow("assignment") << "x=2";
    QTest::newRow("NUL inside") << QString::fromLatin1("2\0003", 3);
}

void TestExpressionEvaluator::rejected()
{
    QFETCH(QString, text);
    double value = 42.0;
    QVERIFY(!ExpressionEvaluator::evaluate(text, value));
    QCOMPARE(value, 42.0);
}

void TestExpressionEvaluator::commaAsPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    QTest::newRow("comma number") << "12,5" << true << 12.5;
    QTest::newRow("point still accepted") << "12.5" << true << 12.5;
    QTest::newRow("comma expression") << "2,5*2" << true << 5.0;
    QTest::newRow("comma before exponent") << "1,5e2" << true << 150.0;
    QTest::newRow("comma with many digits") << "0,1234567890123456789" << true << 0.12345678901234568;
    QTest::newRow("thousands separators") << "1,000,000" << false << 0.0;
    QTest::newRow("comma and point") << "1,5.2" << false << 0.0;
}

void TestExpressionEvaluator::commaAsPoint()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    double value = 0.0;
    QCOMPARE(ExpressionEvaluator::evaluate(text, value, true), ok);
    if (ok)
        QCOMPARE(bits(value), bits(expected));
}

void TestExpressionEvaluator::nesting()
{
    double value = 0.0;
    const int depth = 200;
    QVERIFY(ExpressionEvaluator::evaluate(
        QString(QString(depth, QLatin1Char('(')) + QStringLiteral("-7") + QString(depth, QLatin1Char(')'))),
        value));
    QCOMPARE(value, -7.0);

    // A hostile text is refused without exhausting the stack.
    const int hostile = 1000000;
    QVERIFY(!ExpressionEvaluator::evaluate(QString(QString(hostile, QLatin1Char('(')) + QStringLiteral("1")
                                                   + QString(hostile, QLatin1Char(')'))),
                                           value));

    // A long run of signs is fine: each one flips the sign.
    QString signs;
    for (int i = 0; i < 100001; ++i)
        signs += QStringLiteral("- ");
    QVERIFY(ExpressionEvaluator::evaluate(QString(signs + QStringLiteral("3")), value));
    QCOMPARE(value, -3.0);
}

// Random number tokens read exactly as the toolkit's full conversion reads
// them: the short-cut for short numbers must never change a bit.
void TestExpressionEvaluator::numbersMatchFullConversion()
{
    QRandomGenerator random(20260214);
    const QLocale c = QLocale::c();
    auto digits = [&random](int maxCount) {
        QString s;
        const int count = random.bounded(maxCount + 1);
        for (int i = 0; i < count; ++i)
            s += QChar(u'0' + random.bounded(10));
        return s;
    };
    for (int i = 0; i < 200000; ++i) {
        QString token = digits(18);
        if (random.bounded(3) != 0)
            token += QLatin1Char('.') + digits(18);
        if (random.bounded(2) == 0) {
            token += QLatin1Char('e');
            const int sign = random.bounded(3);
            if (sign == 1)
                token += QLatin1Char('-');
            else if (sign == 2)
                token += QLatin1Char('+');
            token += QString::number(random.bounded(40));
        }
        bool numeric = false;
        for (const QChar ch : token)
            numeric = numeric || ch.isDigit();
        if (!numeric || token.startsWith(QLatin1Char('e')) || token.startsWith(QLatin1String(".e")))
            continue;

        double value = 0.0;
        QVERIFY2(ExpressionEvaluator::evaluate(token, value), qPrintable(token));
        const double expected = c.toDouble(token);
        QVERIFY2(bits(value) == bits(expected), qPrintable(token + QStringLiteral(": ") + bitText(value)));
    }
}

QTEST_GUILESS_MAIN(TestExpressionEvaluator)
#include "tst_expressionevaluator.moc"
