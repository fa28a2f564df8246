// The check that refuses a DWG/DXF export of a sheet with two floors of one
// name: exact, case-sensitive comparison.
#include <QtTest>

#include "print/hasduplicates.h"

class TestHasDuplicates : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void noList();
};

void TestHasDuplicates::names_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("duplicates");
    QTest::newRow("empty") << QStringList() << false;
    QTest::newRow("one") << QStringList{"Terra"} << false;
    QTest::newRow("distinct") << QStringList{"Terra", "Primo", "Secondo"} << false;
    QTest::newRow("case differs") << QStringList{"Terra", "terra", "TERRA"} << false;
    // The equal names have another between them, so comparing neighbours alone would miss them.
    QTest::newRow("same name apart") << QStringList{"Terra", "Primo", "Terra"} << true;
    // Empty names count like others: two of them are a duplicate.
    QTest::newRow("two empty names") << QStringList{"", "Primo", ""} << true;
}

void TestHasDuplicates::names()
{
    QFETCH(QStringList, names);
    QFETCH(bool, duplicates);
    // The check takes a pointer to a QVector<QString>, so the row's list is converted into a local
    // that lives through the call.
    const QVector<QString> list = names.toVector();
    QCOMPARE(hasDuplicates(&list), duplicates);
}

void TestHasDuplicates::noList()
{
    // A null pointer counts as a list without duplicates.
    QVERIFY(!hasDuplicates(nullptr));
}

QTEST_APPLESS_MAIN(TestHasDuplicates)
#include "tst_hasduplicates.moc"
