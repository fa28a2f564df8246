// The part every element's record ends with, read back as it was written
// in each form a file holds, with what follows it in its place, and
// refused where its bytes are damaged, whichever way it is read.
#include "elements/partecomune.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <cmath>
#include <limits>

#include "core/globaliunit.h"
#include "core/pacchettoflusso.h"
#include "testenvironment.h"

// Needed ahead of the data tables: addColumn and QFETCH can carry whole records only once the type
// is declared as a metatype.
Q_DECLARE_METATYPE(ParteComune)

namespace {

constexpr qint32 kSegno = 0x5a5a5a5a;

// The second lists as a file may hold them: the locked flag alone, as
// this program writes it, or something else a later series might put.
struct SecondeListe
{
    QVector<double> reali;
    QVector<int> interi;
    // The first entry is the locked flag. readAsWritten puts its opposite second, so a reader that
    // took the last entry would be caught.
    QVector<bool> flag;
    QVector<QString> testi;
};

// part as the writer lays it out for series, with second lists when
// given, then the mark.
QByteArray scritta(const ParteComune& part, int series, const SecondeListe* seconde = nullptr)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // Only a record above series 120 with no lists supplied goes through scrivi. An older series,
    // or second lists of another form, is laid out by hand in the other branch.
    if (series > 120 && !seconde) {
        // Lives only in this block, so it is destroyed before the mark goes to the same stream.
        PacchettoFlusso record(out);
        part.scrivi(record);
    } else {
        out << part.categoria << part.insieme << qint32(part.computazione) << part.classeIFC << part.codice
            << part.soloInStampa;
        // Up to series 120 the lists follow the flag directly. Above it this branch is reached
        // only when seconde was given, so the pointer is not null here.
        if (series > 120)
            out << seconde->reali << seconde->interi << seconde->flag << seconde->testi;
        out << part.listaReal << part.listaInt << part.listaBool << part.listaString;
    }
    out << kSegno;
    return bytes;
}

// A failed QCOMPARE returns from this helper only, so readAsWritten still goes on to check the
// mark.
void confronta(const ParteComune& read, const ParteComune& expected)
{
    QCOMPARE(read.categoria, expected.categoria);
    QCOMPARE(read.insieme, expected.insieme);
    QCOMPARE(read.computazione, expected.computazione);
    QCOMPARE(read.classeIFC, expected.classeIFC);
    // QString's == holds a null string equal to an empty one. Without isNull the row of empty
    // strings would also pass if nulls came back.
    QCOMPARE(read.classeIFC.isNull(), expected.classeIFC.isNull());
    QCOMPARE(read.codice, expected.codice);
    QCOMPARE(read.codice.isNull(), expected.codice.isNull());
    QCOMPARE(read.soloInStampa, expected.soloInStampa);
    QCOMPARE(read.bloccato, expected.bloccato);
    QCOMPARE(read.listaReal, expected.listaReal);
    QCOMPARE(read.listaInt, expected.listaInt);
    QCOMPARE(read.listaBool, expected.listaBool);
    QCOMPARE(read.listaString, expected.listaString);
}

ParteComune piena()
{
    ParteComune part;
    part.categoria = 4;
    part.insieme = -2;
    part.computazione = TipoComputazione(3);
    part.classeIFC = QStringLiteral("IfcWall");
    // The euro sign lies outside Latin-1, so text narrowed to eight bits would not come back
    // equal.
    part.codice = QStringLiteral("Muro àèìòù €");
    part.soloInStampa = true;
    // Rows built from this record do not depend on this value: readAsWritten overwrites it from
    // the locked column.
    part.bloccato = true;
    part.listaReal = {1.5, -2e5, 0};
    part.listaInt = {7, -1};
    part.listaBool = {true, false, true};
    part.listaString = {QString(), QStringLiteral(""), QStringLiteral("z")};
    return part;
}

} // namespace

class TestParteComune : public QObject
{
    Q_OBJECT

private slots:
    void readAsWritten_data();
    void readAsWritten();
    void damageRefused_data();
    void damageRefused();
};

void TestParteComune::readAsWritten_data()
{
    QTest::addColumn<ParteComune>("part");
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("otherLists");
    ParteComune plain;
    // The cast matches the column: a value streamed into a row must have the very type its column
    // was declared with.
    QTest::newRow("plain") << plain << int(serieDocumento) << false << false;
    ParteComune locked;
    locked.bloccato = true;
    QTest::newRow("locked") << locked << int(serieDocumento) << true << false;
    ParteComune empty;
    empty.classeIFC = QStringLiteral("");
    empty.codice = QStringLiteral("");
    QTest::newRow("empty strings, not none") << empty << int(serieDocumento) << false << false;
    QTest::newRow("full") << piena() << int(serieDocumento) << true << false;
    ParteComune unknown = piena();
    // 120 is the boundary itself, since scritta writes second lists only above it.
    QTest::newRow("an older series, no second lists") << unknown << 120 << false << false;
    QTest::newRow("second lists of a later form") << piena() << int(serieDocumento) << true << true;
    ParteComune longer = piena();
    // 300 characters make 600 bytes of UTF-16, and the 40 reals below another 320.
    longer.codice = QString(300, QChar(0x263a));
    longer.listaReal = QVector<double>(40, 0.25);
    QTest::newRow("longer than most") << longer << int(serieDocumento) << true << false;
}

void TestParteComune::readAsWritten()
{
    QFETCH(ParteComune, part);
    QFETCH(int, series);
    QFETCH(bool, locked);
    QFETCH(bool, otherLists);
    part.bloccato = locked;
    SecondeListe seconde{{2.5}, {1, 2}, {locked, !locked}, {QStringLiteral("poi")}};
    QByteArray bytes = scritta(part, series, otherLists ? &seconde : nullptr);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    in.setVersion(_DataStream_);
    ParteComune read;
    // An older record keeps the flag it had.
    read.bloccato = series > 120 ? !locked : locked;
    // Above series 120 the flag starts as the opposite of the one written, so it matches
    // afterwards only if leggi sets it. At 120 it starts right and leggi must leave it alone.
    QVERIFY(read.leggi(in, series, "segmento"));
    ParteComune expected = part;
    confronta(read, expected);
    qint32 mark = 0;
    in >> mark;
    // Had leggi taken a few bytes too many or too few, the stream would stand elsewhere and the
    // mark would not come out whole.
    QCOMPARE(mark, kSegno);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
}

void TestParteComune::damageRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = scritta(ParteComune(), serieDocumento);
    // 2 + 2 + 4 bytes, then the two strings of four each and the flag;
    // the second lists' counts (the flags' with its flag), then the lists.
    constexpr int kPrimaLista = 17;
    // Four counts of four bytes and one flag byte make 17 again, so the count of the reals starts
    // at byte 34. QDataStream writes the high byte first, which makes byte 37 the lowest.
    constexpr int kListaReali = kPrimaLista + 17;
    QByteArray count = plain;
    // The count becomes 127 reals, or 1016 bytes, while only 16 follow: the counts of three empty
    // lists and the mark.
    count[kListaReali + 3] = char(0x7f);
    QTest::newRow("a count past the bytes left") << count;
    QByteArray negative = plain;
    // Sets the top bit of the high byte, which is the sign when the count is taken as a signed
    // 32-bit number.
    negative[kListaReali] = char(0x80);
    QTest::newRow("a negative count") << negative;
    QByteArray odd = plain;
    // Bytes 8 to 11 hold the first string's length in bytes. All four are set, because a null
    // string is written with each of them 0xff. A length of 3 cannot be UTF-16, which takes two
    // bytes a unit.
    odd[8 + 3] = char(3);
    odd[8 + 0] = odd[8 + 1] = odd[8 + 2] = 0;
    QTest::newRow("a string of an odd length") << odd;
    ParteComune notANumber;
    notANumber.listaReal = {std::numeric_limits<double>::quiet_NaN()};
    QTest::newRow("a measure that is no number") << scritta(notANumber, serieDocumento);
    ParteComune infinite;
    infinite.listaReal = {1, std::numeric_limits<double>::infinity()};
    QTest::newRow("an infinite measure") << scritta(infinite, serieDocumento);
    ParteComune huge;
    // A finite number, so a test for NaN and infinity alone would let it through.
    huge.listaReal = {-2e300};
    QTest::newRow("a measure past any drawing") << scritta(huge, serieDocumento);
    // Keeps 37 bytes, which ends the record inside the four-byte count of the reals.
    QTest::newRow("cut short") << plain.left(kPrimaLista + 20);
    QTest::newRow("nothing") << QByteArray();
}

void TestParteComune::damageRefused()
{
    QFETCH(QByteArray, bytes);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    in.setVersion(_DataStream_);
    ParteComune read;
    QVERIFY(!read.leggi(in, serieDocumento, "segmento"));
    // The stream must be marked bad as well. For rows such as the NaN one the bytes themselves
    // read without error, so the status has to come from leggi's own check.
    QVERIFY(in.status() != QDataStream::Ok);
}

VELTOCAD_TEST_MAIN(TestParteComune)
#include "tst_partecomune.moc"
