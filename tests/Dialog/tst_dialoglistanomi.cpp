// The re-indexing pass of the category and set lists: every holder of an
// index follows a removal once, and nothing is left past the list.
#include "Dialog/dialoglistanomi.h"

#include <QtTest>

#include "Dialog/dialogcategorie.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "mainwindow.h"
#include "testenvironment.h"
#include "testfloor.h"

class TestDialogListaNomi : public QObject
{
    Q_OBJECT

private slots:
    void removalMap_data();
    void removalMap();
    void everyHolderOnce_data();
    void everyHolderOnce();
};

void TestDialogListaNomi::removalMap_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QVector<short>>("map");
    QTest::newRow("2 of five") << 5 << 2 << QVector<short>{0, 1, 0, 2, 3};
    QTest::newRow("the last") << 3 << 2 << QVector<short>{0, 1, 0};
    QTest::newRow("1 of two") << 2 << 1 << QVector<short>{0, 0};
}

void TestDialogListaNomi::removalMap()
{
    QFETCH(int, size);
    QFETCH(int, removed);
    QFETCH(QVector<short>, map);
    QCOMPARE(DialogListaNomi::mappaRimozione(size, removed), map);
}

void TestDialogListaNomi::everyHolderOnce_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("removed") << 2 << 0;
    QTest::newRow("below") << 1 << 1;
    QTest::newRow("above") << 4 << 3;
    // An index no list entry had (a damaged file) ends on entry 0.
    QTest::newRow("past the list") << 9 << 0;
}

// The arc prototype fills two slots of the defaults block: moved twice, 4
// would end on 2.
void TestDialogListaNomi::everyHolderOnce()
{
    QFETCH(int, before);
    QFETCH(int, after);
    MainWindow w;
    w.listaCategorie = {QStringLiteral("assente"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                        QStringLiteral("d")};
    CTipoLucRec* floor = addActiveTestFloor(&w);
    auto* object = new CTipoObjRec(floor, &w);
    auto* inner = new CTipoSegRec(QLineF(0, 0, 1, 1), object, &w);
    auto* deleted = new CTipoSegRec(QLineF(0, 0, 1, 1), floor, &w);
    deleted->setDeleted(true);
    const QList<CTipiElementi*> holders = {inner, deleted, object, w.defaultArcPat(), w.defaultWall(),
                                           w.defaultPunto()};
    for (CTipiElementi* e : holders)
        e->setCategoria(short(before));
    DialogCategorie dialog(&w);
    dialog.checkIndexCategory(2);
    for (CTipiElementi* e : holders)
        QCOMPARE(e->categoria(), short(after));
    // The pass leaves the list to the dialog's OK.
    QCOMPARE(w.listaCategorie.size(), 5);
    removeTestFloor(&w, floor);
}

VELTOCAD_TEST_MAIN(TestDialogListaNomi)
#include "tst_dialoglistanomi.moc"
