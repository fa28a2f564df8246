// The ".pat" reader: the first pattern's name and lines, every pattern, the dash count of
// each line on its own, comments, blank lines, CR-LF ends, units and lines
// with more pairs than a line keeps.
#include <QtTest>

#include <QBuffer>

#include "io/lettorepat.h"
#include "testenvironment.h"

namespace {

// Feeds short pattern texts from memory to LettorePat and checks the names, line fields, dash
// pairs and shortened lines it reports. Most tests go through this helper, which reads a single
// pattern; everyPattern opens its own buffers to call leggiTutti. The fields of a line are the
// angle, base x and y, offset x and y, then dash lengths, of which six are kept as three pairs.
// The factor toCm scales the lengths, and its default of 1 leaves them as written.
LettorePat::Risultato leggi(const QByteArray& text, double toCm = 1.0)
{
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return LettorePat::leggi(buffer, toCm);
}

// Its second header makes the single-pattern reader show that it stops there. It is seven lines
// long, which the line number expected in everyPattern depends on.
const QByteArray kAnsi = "*ANSI31, ANSI Iron, Brick\r\n"
                         "; a comment\r\n"
                         "\r\n"
                         "45, 0,0, 0,.125\r\n"
                         "0, 0,0, 0.25,0.25, 0.125,-0.125\r\n"
                         "*SECOND, another\r\n"
                         "90, 1,1, 0,1\r\n";

} // namespace

class TestLettorePat : public QObject
{
    Q_OBJECT

private slots:
    void firstPatternOnly();
    void lineEndsDoNotMatter();
    void dashCounts_data();
    void dashCounts();
    void noHeader();
    void headerWithoutComma();
    void units_data();
    void units();
    void longerLinesKeepThreePairs();
    void notNumbers();
    void everyPattern();
};

void TestLettorePat::firstPatternOnly()
{
    const LettorePat::Risultato r = leggi(kAnsi);
    QVERIFY(r.intestazione);
    QCOMPARE(r.nome, QStringLiteral("ANSI31"));
    QCOMPARE(r.linee.size(), 2);
    const auto& a = r.linee.at(0);
    QCOMPARE(a.angle, 45.0);
    QCOMPARE(a.baseX, 0.0);
    QCOMPARE(a.offsetY, 0.125);
    // Five fields are used up by the angle, base and offset, so no pair is left.
    QCOMPARE(int(a.nDash), 0);
    const auto& b = r.linee.at(1);
    // nDash counts pairs, not numbers: seven fields leave two dashes, which make one pair.
    QCOMPARE(int(b.nDash), 1);
    QCOMPARE(b.offsetX, 0.25);
    QCOMPARE(b.dash[0], 0.125);
    QCOMPARE(b.dash[1], -0.125);
    QVERIFY(r.accorciate.isEmpty());
}

void TestLettorePat::lineEndsDoNotMatter()
{
    QByteArray lf = kAnsi;
    // The text-mode buffer already turns CR-LF into LF while reading, so both inputs should reach
    // the reader alike.
    lf.replace("\r\n", "\n");
    const LettorePat::Risultato a = leggi(kAnsi);
    const LettorePat::Risultato b = leggi(lf);
    QCOMPARE(a.nome, b.nome);
    QCOMPARE(a.linee.size(), b.linee.size());
    for (int i = 0; i < a.linee.size(); ++i) {
        QCOMPARE(a.linee.at(i).nDash, b.linee.at(i).nDash);
        // All six slots are compared, including those beyond nDash, so unused ones must match as
        // well.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(a.linee.at(i).dash[k], b.linee.at(i).dash[k]);
    }
}

void TestLettorePat::dashCounts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("nDash");
    QTest::addColumn<QVector<double>>("dashes");
    QTest::newRow("five") << QByteArray("45,0,0,0,0.125") << 0 << QVector<double>{0, 0, 0, 0, 0, 0};
    // A dash without a partner still counts as a pair: one dash gives 1 and three dashes give 2,
    // with the empty slot at 0.
    QTest::newRow("six") << QByteArray("0,0,0,0,1,0.5") << 1 << QVector<double>{0.5, 0, 0, 0, 0, 0};
    QTest::newRow("eight") << QByteArray("0,0,0,0,1,0.5,-0.1,0.2") << 2
                           << QVector<double>{0.5, -0.1, 0.2, 0, 0, 0};
    QTest::newRow("eleven") << QByteArray("0,0,0,0,1,0.1,-0.25,0.2,-0.2,0.3,-0.4") << 3
                            << QVector<double>{0.1, -0.25, 0.2, -0.2, 0.3, -0.4};
}

void TestLettorePat::dashCounts()
{
    QFETCH(QByteArray, line);
    QFETCH(int, nDash);
    QFETCH(QVector<double>, dashes);
    // After a line of three pairs: each line counts on its own.
    const LettorePat::Risultato r = leggi("*P\n0,0,0,0,1,1,-1,1,-1,1,-1\n" + line + "\n");
    QCOMPARE(r.linee.size(), 2);
    QCOMPARE(int(r.linee.at(0).nDash), 3);
    // The line before filled all three pairs, so a count or dash carried over from it would show
    // here.
    QCOMPARE(int(r.linee.at(1).nDash), nDash);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(r.linee.at(1).dash[k], dashes.at(k));
}

void TestLettorePat::noHeader()
{
    const LettorePat::Risultato r = leggi("; nothing\n45,0,0,0,1\n");
    // With no header the result is marked as such, and the line that follows the comment is not
    // collected.
    QVERIFY(!r.intestazione);
    QVERIFY(r.linee.isEmpty());
}

void TestLettorePat::headerWithoutComma()
{
    QCOMPARE(leggi("*SOLO\n0,0,0,0,1\n").nome, QStringLiteral("SOLO"));
}

void TestLettorePat::units_data()
{
    QTest::addColumn<double>("toCm");
    QTest::newRow("cm") << 1.0;
    // A factor of 0.1 takes millimetres to centimetres: the offset 3 is expected as 0.3.
    QTest::newRow("mm") << 0.1;
    QTest::newRow("inches") << 2.54;
}

void TestLettorePat::units()
{
    QFETCH(double, toCm);
    const LettorePat::Risultato r = leggi("*U\n30, 1,2, 3,4, 5,-6\n", toCm);
    const auto& l = r.linee.at(0);
    QCOMPARE(l.angle, 30.0); // angles are not lengths
    QCOMPARE(l.baseX, 1 * toCm);
    QCOMPARE(l.baseY, 2 * toCm);
    QCOMPARE(l.offsetX, 3 * toCm);
    QCOMPARE(l.offsetY, 4 * toCm);
    QCOMPARE(l.dash[0], 5 * toCm);
    QCOMPARE(l.dash[1], -6 * toCm);
}

void TestLettorePat::longerLinesKeepThreePairs()
{
    const LettorePat::Risultato r =
        leggi("*L\n; c\n0,0,0,0,1,1,-1,2,-2,3,-3,4,-4\n0,0,0,0,1\n0,0,0,0,1,1,-1,2,-2,3,-3,4\n");
    // The lines carry eight, none and seven dashes; the long ones are cut, not dropped.
    QCOMPARE(r.linee.size(), 3);
    QCOMPARE(int(r.linee.at(0).nDash), 3);
    QCOMPARE(r.linee.at(0).dash[5], -3.0);
    // Line numbers start at 1 and include the header and the comment, so the first data line is 3
    // and the last is 5.
    QCOMPARE(r.accorciate, (QVector<int>{3, 5}));
}

void TestLettorePat::notNumbers()
{
    const LettorePat::Risultato r = leggi("*N\nabc, 1e999, nan, 2 , 1,x\n0,0\n");
    // Fields that are no finite number read as 0 and keep their place, so the 2 still lands in
    // offsetX.
    QCOMPARE(r.linee.size(), 1); // the two-field line is passed over
    const auto& l = r.linee.at(0);
    QCOMPARE(l.angle, 0.0);
    QCOMPARE(l.baseX, 0.0);
    QCOMPARE(l.baseY, 0.0);
    QCOMPARE(l.offsetX, 2.0);
    QCOMPARE(l.dash[0], 0.0);
    // The unreadable x holds a dash position, so it makes a pair although its value is 0.
    QCOMPARE(int(l.nDash), 1);
}

void TestLettorePat::everyPattern()
{
    // Lines before the first header belong to none; a header with no lines
    // is a pattern of none.
    QByteArray text =
        "; the file's own comment\n0,0,0,0,9\n" + kAnsi + "*EMPTY\n*LAST,x\n0,0,0,0,2,1,-1,1,-1,1,-1,1,-1\n";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    // The factor 2 shows that scaling reaches every pattern: -0.125 becomes -0.25 in the first and
    // the offset 2 becomes 4 in the last.
    const QVector<LettorePat::Risultato> all = LettorePat::leggiTutti(buffer, 2.0);
    QStringList names;
    QVector<int> lines;
    for (const LettorePat::Risultato& r : all) {
        QVERIFY(r.intestazione);
        names << r.nome;
        lines << r.linee.size();
    }
    QCOMPARE(names, (QStringList{"ANSI31", "SECOND", "EMPTY", "LAST"}));
    // The line ahead of the first header is not counted in ANSI31, which keeps 2, and EMPTY stays
    // in the list with 0.
    QCOMPARE(lines, (QVector<int>{2, 1, 0, 1}));
    QCOMPARE(all.at(0).linee.at(1).dash[1], -0.25);
    QCOMPARE(all.at(1).linee.at(0).angle, 90.0);
    QCOMPARE(all.at(1).linee.at(0).offsetY, 2.0);
    // File line numbers, counted from the file's first line.
    QVERIFY(all.at(0).accorciate.isEmpty());
    // Two lines come first, kAnsi takes 3 to 9, the EMPTY and LAST headers are 10 and 11, so the
    // cut line is 12.
    QCOMPARE(all.at(3).accorciate, QVector<int>{12});
    QCOMPARE(all.at(3).linee.at(0).offsetY, 4.0);

    QByteArray none = "; nothing\n45,0,0,0,1\n";
    QBuffer empty(&none);
    empty.open(QIODevice::ReadOnly | QIODevice::Text);
    // Without a header leggiTutti gives an empty list, where the single-pattern reader gives a
    // result with intestazione false.
    QVERIFY(LettorePat::leggiTutti(empty, 1.0).isEmpty());
}

VELTOCAD_TEST_MAIN(TestLettorePat)
#include "tst_lettorepat.moc"
