// The shells of IFC++'s helper as the kit reads them: a whole stream, and
// each fault of a damaged one stopping the reading with the shells
// complete before it.
#include "platform/ifckit/ifcforme.h"

#include <QtTest>

#include "testenvironment.h"

namespace {
const QByteArray kGuscio = "S 12 3 1 10,20,30,40 Body mio\nv 1.5 2 3\nv 2.5 2 3\nv 1.5 3 -3.5\n3 0 1 2\n";
}

class TestIfcForme : public QObject
{
    Q_OBJECT

private slots:
    void intero();
    void guasti_data();
    void guasti();
    void troncamenti();
};

void TestIfcForme::intero()
{
    const IfcForme f = IfcForme::leggi("VELTOCADIFC 1\nM W avviso\n" + kGuscio +
                                       "S -1 4 1 - \nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n4 0 1 2 3\nM E guaio\nFINE 7\n");
    QVERIFY2(f.guasto.isEmpty(), qPrintable(f.guasto));
    QVERIFY(f.completo);
    QCOMPARE(f.tralasciate, 7);
    QCOMPARE(int(f.gusci.size()), 2);
    const IfcForme::Guscio& g = f.gusci[0];
    QCOMPARE(g.contesto, 12);
    QCOMPARE(g.identificatore, QByteArray("Body mio"));
    QVERIFY(g.colorato);
    QCOMPARE(QVector<int>({g.rgba[0], g.rgba[1], g.rgba[2], g.rgba[3]}), QVector<int>({10, 20, 30, 40}));
    QCOMPARE(g.vertici, std::vector<double>({1.5, 2, 3, 2.5, 2, 3, 1.5, 3, -3.5}));
    QCOMPARE(g.facce, std::vector<int>({3, 0, 1, 2}));
    QCOMPARE(g.numeroFacce, 1);
    QVERIFY(!f.gusci[1].colorato);
    QVERIFY(f.gusci[1].identificatore.isEmpty());
    QCOMPARE(f.gusci[1].facce, std::vector<int>({4, 0, 1, 2, 3}));
    QCOMPARE(f.messaggi.size(), 2);
    QCOMPARE(f.erroriLibreria(), 1);
    QCOMPARE(f.messaggi[1].testo, QStringLiteral("guaio"));
}

void TestIfcForme::guasti_data()
{
    QTest::addColumn<QByteArray>("coda");
    QTest::newRow("unknown record") << QByteArray("X 1\n");
    QTest::newRow("index past the vertices") << QByteArray("S 1 3 1 - \nv 0 0 0\nv 1 0 0\nv 0 1 0\n3 0 1 3\n");
    QTest::newRow("negative index") << QByteArray("S 1 3 1 - \nv 0 0 0\nv 1 0 0\nv 0 1 0\n3 0 -1 2\n");
    QTest::newRow("face of two points") << QByteArray("S 1 3 1 - \nv 0 0 0\nv 1 0 0\nv 0 1 0\n2 0 1\n");
    QTest::newRow("face count and indices differ") << QByteArray("S 1 3 1 - \nv 0 0 0\nv 1 0 0\nv 0 1 0\n3 0 1\n");
    QTest::newRow("not a number") << QByteArray("S 1 3 1 - \nv 0 0 nan\nv 1 0 0\nv 0 1 0\n3 0 1 2\n");
    QTest::newRow("infinite") << QByteArray("S 1 3 1 - \nv 0 0 inf\nv 1 0 0\nv 0 1 0\n3 0 1 2\n");
    QTest::newRow("beyond any building") << QByteArray("S 1 3 1 - \nv 0 0 1e8\nv 1 0 0\nv 0 1 0\n3 0 1 2\n");
    QTest::newRow("vertex short") << QByteArray("S 1 3 1 - \nv 0 0\nv 1 0 0\nv 0 1 0\n3 0 1 2\n");
    QTest::newRow("more vertices than the rest holds") << QByteArray("S 1 99999999 1 - \nv 0 0 0\nFINE 0\n");
    QTest::newRow("no vertex") << QByteArray("S 1 0 1 - \n3 0 1 2\n");
    QTest::newRow("colour out of range") << QByteArray("S 1 3 1 256,0,0,0 \nv 0 0 0\nv 1 0 0\nv 0 1 0\n3 0 1 2\n");
    QTest::newRow("colour short") << QByteArray("S 1 3 1 1,2,3 \nv 0 0 0\nv 1 0 0\nv 0 1 0\n3 0 1 2\n");
    QTest::newRow("shell line short") << QByteArray("S 1 3 1\n");
    QTest::newRow("message of no kind") << QByteArray("M Q testo\n");
    QTest::newRow("message kind run on") << QByteArray("M Ex\n");
    QTest::newRow("negative count left out") << QByteArray("FINE -1\n");
    QTest::newRow("after the closing line") << QByteArray("FINE 0\nM W dopo\n");
}

void TestIfcForme::guasti()
{
    QFETCH(QByteArray, coda);
    const IfcForme f = IfcForme::leggi("VELTOCADIFC 1\n" + kGuscio + coda);
    QVERIFY(!f.completo);
    QVERIFY(!f.guasto.isEmpty());
    // The shell before the fault stays.
    QCOMPARE(int(f.gusci.size()), 1);
    QCOMPARE(f.gusci[0].facce, std::vector<int>({3, 0, 1, 2}));
}

void TestIfcForme::troncamenti()
{
    const QByteArray intero = "VELTOCADIFC 1\n" + kGuscio + kGuscio + "FINE 0\n";
    const int primo = QByteArray("VELTOCADIFC 1\n" + kGuscio).size();
    for (int n = 0; n < intero.size(); ++n) {
        const IfcForme f = IfcForme::leggi(intero.left(n));
        QVERIFY2(!f.completo, qPrintable(QString::number(n)));
        QVERIFY2(f.guasto.isEmpty(), qPrintable(QString::number(n) + f.guasto));
        // A shell counts once its last face is whole.
        QCOMPARE(int(f.gusci.size()), n >= 2 * primo - 14 ? 2 : n >= primo ? 1 : 0);
    }
    QVERIFY(IfcForme::leggi(intero).completo);
    QVERIFY(!IfcForme::leggi("VELTOCADIFC 2\n").guasto.isEmpty());
}

VELTOCAD_TEST_MAIN(TestIfcForme)
#include "tst_ifcforme.moc"
