// One line of a point list: plain numbers in the file's unit, or a refusal.
#include <cmath>

#include <QtTest>

#include "core/letturaxyz.h"
#include "testenvironment.h"

namespace {
tFormatoXYZ formato(int separatore, QVector<int> campi = {0, 1, 2, 3, 3})
{
    tFormatoXYZ f;
    for (int i = 0; i < LetturaXYZ::kColonne; ++i)
        f.indexCampi[i] = campi.at(i);
    f.indexSeparatore = separatore;
    f.separatore = LetturaXYZ::carattereSeparatore(separatore);
    return f;
}

enum Sep { kTab = 0, kVirgola, kPuntoVirgola, kDuePunti, kSpazio };
using U = LetturaXYZ::Unita;
} // namespace

class TestLetturaXYZ : public QObject
{
    Q_OBJECT

private slots:
    void unitsAndSeparators()
    {
        QCOMPARE(LetturaXYZ::fattoreUnita(U::kMillimetri), 0.1);
        QCOMPARE(LetturaXYZ::fattoreUnita(U::kCentimetri), 1.0);
        QCOMPARE(LetturaXYZ::fattoreUnita(U::kMetri), 100.0);
        QCOMPARE(LetturaXYZ::fattoreUnita(U::kPiedi), 30.48);
        QCOMPARE(LetturaXYZ::fattoreUnita(U::kPollici), 2.54);
        QCOMPARE(LetturaXYZ::fattoreUnita(-1), 1.0);
        QCOMPARE(LetturaXYZ::fattoreUnita(5), 1.0);
        const QString expected = QStringLiteral("\t,;: ");
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(LetturaXYZ::carattereSeparatore(i), expected.at(i));
        QCOMPARE(LetturaXYZ::carattereSeparatore(9), QChar(QLatin1Char('\t')));
    }

    void line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("separatore");
        QTest::addColumn<QVector<int>>("campi");
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("esito");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");

        const QVector<int> xyz = {0, 1, 2, 3, 3};
        const int P = LetturaXYZ::Punto;
        const int R = LetturaXYZ::Rifiutata;
        const int V = LetturaXYZ::RigaVuota;
        // clang-format off
        QTest::newRow("metres") << "10,20,5" << int(kVirgola) << xyz << int(U::kMetri) << P << 1000.0 << 2000.0 << 500.0;
        QTest::newRow("centimetres") << "10;20;5" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << P << 10.0 << 20.0 << 5.0;
        QTest::newRow("millimetres, tab") << "1.5\t2.5\t3.5" << int(kTab) << xyz << int(U::kMillimetri) << P << 0.15 << 0.25 << 0.35;
        QTest::newRow("decimal comma") << "1,5;2,25;0" << int(kPuntoVirgola) << xyz << int(U::kMetri) << P << 150.0 << 225.0 << 0.0;
        QTest::newRow("feet, blank") << "1 2 3" << int(kSpazio) << xyz << int(U::kPiedi) << P << 30.48 << 60.96 << 91.44;
        QTest::newRow("inches, colon") << "1:2:10" << int(kDuePunti) << xyz << int(U::kPollici) << P << 2.54 << 5.08 << 25.4;
        QTest::newRow("signs and bare marks") << "+1;-2;.5" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << P << 1.0 << -2.0 << 0.5;
        QTest::newRow("exponent") << "1e2;5.;-2.5E-1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << P << 100.0 << 5.0 << -0.25;
        QTest::newRow("blanks around numbers") << " 10 , 20 ,5\r" << int(kVirgola) << xyz << int(U::kCentimetri) << P << 10.0 << 20.0 << 5.0;
        QTest::newRow("two columns, no height") << "10,20" << int(kVirgola) << xyz << int(U::kMetri) << P << 1000.0 << 2000.0 << 0.0;
        QTest::newRow("six columns, five read") << "1,2,3,x,y,z" << int(kVirgola) << xyz << int(U::kCentimetri) << P << 1.0 << 2.0 << 3.0;
        QTest::newRow("columns in another order") << "5,10,20" << int(kVirgola) << QVector<int>{2, 0, 1, 3, 3} << int(U::kCentimetri) << P << 10.0 << 20.0 << 5.0;
        QTest::newRow("all ignored") << "a,b" << int(kVirgola) << QVector<int>{3, 3, 3, 3, 3} << int(U::kCentimetri) << P << 0.0 << 0.0 << 0.0;
        QTest::newRow("ignored column not read") << "1,abc,3" << int(kVirgola) << QVector<int>{0, 3, 2, 3, 3} << int(U::kCentimetri) << P << 1.0 << 0.0 << 3.0;
        QTest::newRow("empty line") << "" << int(kVirgola) << xyz << int(U::kMetri) << V << 0.0 << 0.0 << 0.0;
        QTest::newRow("blank line") << " \t " << int(kVirgola) << xyz << int(U::kMetri) << V << 0.0 << 0.0 << 0.0;
        QTest::newRow("one part") << "7" << int(kVirgola) << xyz << int(U::kMetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("header") << "X,Y,Z" << int(kVirgola) << xyz << int(U::kMetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("expression") << "2*3,1,1" << int(kVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("parentheses") << "(1);1;1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("unit in the number") << "1m;2;3" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("two decimal marks") << "1.000,5;2;3" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("empty coordinate") << "10,,5" << int(kVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("sign alone") << "-;1;1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("exponent without digits") << "1e;1;1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("nan") << "nan;1;1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("inf") << "1;inf;1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("overflow") << "1;1;1e400" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("beyond the limit once scaled") << "1e8;0;0" << int(kPuntoVirgola) << xyz << int(U::kMetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("non-latin digits") << QString::fromUtf8("\u0661;1;1") << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        QTest::newRow("very long number") << QString(100, QLatin1Char('1')) + ";1;1" << int(kPuntoVirgola) << xyz << int(U::kCentimetri) << R << 0.0 << 0.0 << 0.0;
        // clang-format on
    }

    void line()
    {
        QFETCH(QString, line);
        QFETCH(int, separatore);
        QFETCH(QVector<int>, campi);
        QFETCH(int, unita);
        QFETCH(int, esito);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);

        LetturaXYZ::PuntoXYZ p;
        p.x = p.y = p.z = 99;
        QCOMPARE(
            int(LetturaXYZ::leggiRiga(line, formato(separatore, campi), LetturaXYZ::fattoreUnita(unita), p)),
            esito);
        if (esito != LetturaXYZ::Punto)
            return;
        QVERIFY(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        QCOMPARE(p.x, x);
        QCOMPARE(p.y, y);
        QCOMPARE(p.z, z);
    }
};

VELTOCAD_TEST_MAIN(TestLetturaXYZ)
#include "tst_letturaxyz.moc"
