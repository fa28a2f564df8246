// Blocks of selection changes nest: only the outermost one settles the
// document's list, once, after the elements follow their selection again;
// the ones inside it leave that to it, and one with no document is inert.
#include <QtTest>

#include "document/bloccoselezione.h"
#include "documentoprova.h"
#include "testenvironment.h"

class TestBloccoSelezione : public QObject
{
    Q_OBJECT

private slots:
    void outermostSettles_data();
    void outermostSettles();
    void noDocument();
};

void TestBloccoSelezione::outermostSettles_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("alone") << 1;
    QTest::newRow("inside another") << 2;
    QTest::newRow("three deep") << 3;
}

void TestBloccoSelezione::outermostSettles()
{
    QFETCH(int, depth);
    DocumentoProva doc;
    // Each level notes the flag it finds when its end runs.
    QVector<int> ends;
    QVector<bool> flagAtEnd;
    std::function<void(int)> open = [&](int level) {
        BloccoSelezione block(&doc);
        QVERIFY(doc.selezioneInBlocco);
        QCOMPARE(block.esterno(), level == 0);
        block.allaFine([&, level] {
            ends << level;
            flagAtEnd << doc.selezioneInBlocco;
        });
        if (level + 1 < depth)
            open(level + 1);
        // An inner block ending leaves the outer one's flag up.
        QVERIFY(doc.selezioneInBlocco);
    };
    open(0);
    QCOMPARE(ends, QVector<int>{0});
    QCOMPARE(flagAtEnd, QVector<bool>{false});
    QVERIFY(!doc.selezioneInBlocco);
}

void TestBloccoSelezione::noDocument()
{
    bool ran = false;
    {
        BloccoSelezione block(nullptr);
        QVERIFY(!block.esterno());
        block.allaFine([&ran] { ran = true; });
    }
    QVERIFY(!ran);
}

VELTOCAD_TEST_MAIN(TestBloccoSelezione)
#include "tst_bloccoselezione.moc"
