// The sheet size dialog's rules that need no printer: how many pages a sheet
// covers, and which printer names print directly.
#include <QtTest>

#include "print/dialogdimensionidisegno.h"

class TestDialogDimensioniDisegno : public QObject
{
    Q_OBJECT

private slots:
    void pageCount_data();
    void pageCount();
    void directPrintByName_data();
    void directPrintByName();
};

// Each direction is rounded up to whole pages and the two counts are multiplied. In the first row
// 42 / 20 needs 3 across and 29.7 / 28.7 needs 2 down, which makes 6.
void TestDialogDimensioniDisegno::pageCount_data()
{
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("pages");
    QTest::newRow("42 x 29.7 on 20 x 28.7") << QSizeF(42, 29.7) << QSizeF(20, 28.7) << 6;
    QTest::newRow("one page") << QSizeF(20, 28.7) << QSizeF(20, 28.7) << 1;
    // A small overhang is forgiven: 0.04 beyond two pages still gives 2, while 0.06 needs a third.
    // The rows for 28.76 and 28.74 check the same margin downwards.
    QTest::newRow("40.04 across") << QSizeF(40.04, 10) << QSizeF(20, 28.7) << 2;
    QTest::newRow("40.06 across") << QSizeF(40.06, 10) << QSizeF(20, 28.7) << 3;
    QTest::newRow("28.76 down") << QSizeF(10, 28.76) << QSizeF(20, 28.7) << 2;
    QTest::newRow("28.74 down") << QSizeF(10, 28.74) << QSizeF(20, 28.7) << 1;
    // A page without width gives 0 pages instead of a division by zero.
    QTest::newRow("no page") << QSizeF(42, 29.7) << QSizeF(0, 28.7) << 0;
}

void TestDialogDimensioniDisegno::pageCount()
{
    QFETCH(QSizeF, sheet);
    QFETCH(QSizeF, page);
    QFETCH(int, pages);
    QCOMPARE(DialogDimensioniDisegno::contaPagine(sheet, page), pages);
}

void TestDialogDimensioniDisegno::directPrintByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("direct");
    QTest::newRow("PDF24") << "PDF24" << true;
    QTest::newRow("pdf24") << "pdf24" << true;
    QTest::newRow("PDFCreator") << "PDFCreator" << true;
    QTest::newRow("PDFCREATOR") << "PDFCREATOR" << true;
    QTest::newRow("HP") << "HP" << false;
    // The whole name must match, ignoring case; beginning with a known name is not enough.
    QTest::newRow("PDF24 Fax") << "PDF24 Fax" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDialogDimensioniDisegno::directPrintByName()
{
    QFETCH(QString, name);
    QFETCH(bool, direct);
    QCOMPARE(DialogDimensioniDisegno::stampaDirettaPer(name), direct);
}

// The functions tested are called on the class, with no dialog built, so no application object is
// needed.
QTEST_APPLESS_MAIN(TestDialogDimensioniDisegno)
#include "tst_dialogdimensionidisegno.moc"
