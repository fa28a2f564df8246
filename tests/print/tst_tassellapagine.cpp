// The pages a sheet is cut into for the printer: how many across and down
// (with the 0.05 inch allowance), the print range and each tile's place.
#include <QtTest>

#include "print/tassellapagine.h"

namespace {

constexpr double kDpi = 96;

} // namespace

class TestTassellaPagine : public QObject
{
    Q_OBJECT

private slots:
    void pagesAcross_data();
    void pagesAcross();
    void rangeOfATwoByTwo();
    void wholeSheetWithoutRange();
};

void TestTassellaPagine::pagesAcross_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<int>("across");
    QTest::newRow("42 cm on 7.5 in") << 42 / 2.54 << 3;
    QTest::newRow("one page exactly") << 7.5 << 1;
    QTest::newRow("0.04 in wider") << 7.54 << 1;
    QTest::newRow("0.06 in wider") << 7.56 << 2;
    QTest::newRow("half a page") << 3.75 << 1;
}

void TestTassellaPagine::pagesAcross()
{
    QFETCH(double, inches);
    QFETCH(int, across);
    // The same length across and down: columns and rows follow one rule.
    const QRectF sheet(0, -inches * kDpi, inches * kDpi, inches * kDpi);
    const Tassellatura t = tassellaPagine(sheet, QSizeF(7.5, 7.5), 300, kDpi, 0, 0);
    QCOMPARE(t.colonne, across);
    QCOMPARE(t.righe, across);
    QCOMPARE(t.pagine.size(), across * across);
}

void TestTassellaPagine::rangeOfATwoByTwo()
{
    const QSizeF page(7.5, 10);
    const QRectF sheet(10, -2000, 14 * kDpi, 19 * kDpi);
    const Tassellatura t = tassellaPagine(sheet, page, 300, kDpi, 2, 3);
    QCOMPARE(t.colonne, 2);
    QCOMPARE(t.righe, 2);
    QCOMPARE(t.bersaglio, QRectF(0, 0, 2250, 3000));
    QCOMPARE(t.pagine.size(), 2);
    const PaginaTassello& second = t.pagine.at(0);
    QCOMPARE(second.numero, 2);
    QCOMPARE(second.riga, 0);
    QCOMPARE(second.colonna, 1);
    QCOMPARE(second.sorgente, QRectF(10 + 7.5 * kDpi, -2000, 7.5 * kDpi, 10 * kDpi));
    const PaginaTassello& third = t.pagine.at(1);
    QCOMPARE(third.numero, 3);
    QCOMPARE(third.riga, 1);
    QCOMPARE(third.colonna, 0);
    QCOMPARE(third.sorgente, QRectF(10, -2000 + 10 * kDpi, 7.5 * kDpi, 10 * kDpi));
}

void TestTassellaPagine::wholeSheetWithoutRange()
{
    // A3 landscape on A4 portrait's printable area: 3 across, 2 down, in rows.
    const QRectF sheet(0, -29.7 / 2.54 * kDpi, 42 / 2.54 * kDpi, 29.7 / 2.54 * kDpi);
    const Tassellatura t = tassellaPagine(sheet, QSizeF(7.5, 10.5), 300, kDpi, 0, 0);
    QCOMPARE(t.colonne, 3);
    QCOMPARE(t.righe, 2);
    QVector<int> numbers;
    for (const PaginaTassello& p : t.pagine)
        numbers << p.numero;
    QCOMPARE(numbers, (QVector<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(t.pagine.at(4).sorgente.topLeft(), QPointF(7.5 * kDpi, sheet.y() + 10.5 * kDpi));
}

QTEST_APPLESS_MAIN(TestTassellaPagine)
#include "tst_tassellapagine.moc"
