// The joining of an old floor's wall pieces across their openings, on plain
// record lists.
#include <QtTest>

#include "io/tmodificamuro.h"

namespace {

using Linee = QVector<QLineF>;
using Segni = QVector<int>;

// Wall records with nothing but the axis set, so the marks the scan leaves start from the record's
// defaults.
QVector<tipoGhostWall> muri(const Linee& axes)
{
    QVector<tipoGhostWall> list;
    for (const QLineF& axis : axes) {
        tipoGhostWall w;
        w.asse = axis;
        list.append(w);
    }
    return list;
}

QVector<tipoGhostOpening> aperture(const Linee& axes)
{
    QVector<tipoGhostOpening> list;
    for (const QLineF& axis : axes) {
        tipoGhostOpening o;
        o.asse = axis;
        list.append(o);
    }
    return list;
}

} // namespace

// Each row lays out walls and openings along a line, scans from one wall and compares the joined
// axis, the walls at its two ends and the marks left on the pieces.
class TestTModificaMuro : public QObject
{
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void usedPiecesAreNotTakenAgain();
};

// Walls are numbered from 1, both for the scanned wall and for e1 and e2. The last column is the
// scan's answer: true when both ends of the run lie on walls, false when an end lies on an
// opening.
void TestTModificaMuro::scan_data()
{
    QTest::addColumn<Linee>("walls");
    QTest::addColumn<Linee>("openings");
    QTest::addColumn<int>("scanned");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<int>("e1");
    QTest::addColumn<int>("e2");
    QTest::addColumn<Segni>("wallMarks");
    QTest::addColumn<Segni>("openingMarks");
    QTest::addColumn<bool>("closed");

    const QLineF a(0, 0, 200, 0);
    const QLineF window(200, 0, 290, 0);
    const QLineF b(290, 0, 500, 0);
    QTest::newRow("alone") << Linee{a} << Linee{} << 1 << a << 1 << 1 << Segni{1} << Segni{} << true;
    // With a from 0 to 200, the window to 290 and b to 500, the scan joins all three into 0 to
    // 500, whichever of the two walls it starts from.
    QTest::newRow("wall, window, wall: first scanned")
        << Linee{a, b} << Linee{window} << 1 << QLineF(0, 0, 500, 0) << 1 << 2 << Segni{1, 1} << Segni{1}
        << true;
    QTest::newRow("wall, window, wall: last scanned")
        << Linee{a, b} << Linee{window} << 2 << QLineF(0, 0, 500, 0) << 1 << 2 << Segni{1, 1} << Segni{1}
        << true;
    // The openings are listed from right to left, so the run is found by touching ends and not by
    // list order.
    QTest::newRow("two windows, three walls")
        << Linee{a, b, QLineF(590, 0, 700, 0)} << Linee{QLineF(500, 0, 590, 0), window} << 1
        << QLineF(0, 0, 700, 0) << 1 << 3 << Segni{1, 1, 1} << Segni{1, 1} << true;
    // The opening still lengthens the axis, to 290, but the end wall stays number 1 because no
    // further wall follows.
    QTest::newRow("run ends on a window")
        << Linee{a} << Linee{window} << 1 << QLineF(0, 0, 290, 0) << 1 << 1 << Segni{1} << Segni{1} << false;
    QTest::newRow("window on the first end") << Linee{b} << Linee{window} << 1 << QLineF(200, 0, 500, 0) << 1
                                             << 1 << Segni{1} << Segni{1} << false;
    // The wall beyond lies 1 off the axis: it is neither joined nor marked, and the run ends open
    // on the window.
    QTest::newRow("wall beyond the window off the axis")
        << Linee{a, QLineF(290, 1, 500, 1)} << Linee{window} << 1 << QLineF(0, 0, 290, 0) << 1 << 1
        << Segni{1, 0} << Segni{1} << false;
    QTest::newRow("wall beyond the window not touching")
        << Linee{a, QLineF(300, 0, 500, 0)} << Linee{window} << 1 << QLineF(0, 0, 290, 0) << 1 << 1
        << Segni{1, 0} << Segni{1} << false;
    // Together with the next row this brackets how far off the axis an opening may lie: 0.009 is
    // taken, 0.02 is not.
    QTest::newRow("window 0.02 off the axis") << Linee{a} << Linee{QLineF(200, 0.02, 290, 0.02)} << 1 << a
                                              << 1 << 1 << Segni{1} << Segni{0} << true;
    QTest::newRow("window 0.009 off the axis")
        << Linee{a} << Linee{QLineF(200, 0.009, 290, 0.009)} << 1 << QLineF(0, 0, 290, 0.009) << 1 << 1
        << Segni{1} << Segni{1} << false;
    // On a diagonal a gap of 4.9 in both x and y is about 6.9 long, yet it is bridged, while 5 is
    // not. The limit is thus below 5 for x and y separately, not for the distance.
    const QLineF diagonal(0, 0, 100, 100);
    QTest::newRow("window 4.9 away in x and y")
        << Linee{diagonal} << Linee{QLineF(104.9, 104.9, 150, 150)} << 1 << QLineF(0, 0, 150, 150) << 1 << 1
        << Segni{1} << Segni{1} << false;
    QTest::newRow("window 5 away in x and y") << Linee{diagonal} << Linee{QLineF(105, 105, 150, 150)} << 1
                                              << diagonal << 1 << 1 << Segni{1} << Segni{0} << true;
    QTest::newRow("window 5 away in x") << Linee{QLineF(0, 0, 200, 0)} << Linee{QLineF(205, 0, 290, 0)} << 1
                                        << a << 1 << 1 << Segni{1} << Segni{0} << true;
    // Scanned from the upper wall, the axis still runs from the low end to the high one.
    QTest::newRow("vertical run") << Linee{QLineF(0, 0, 0, 200), QLineF(0, 290, 0, 500)}
                                  << Linee{QLineF(0, 200, 0, 290)} << 2 << QLineF(0, 0, 0, 500) << 1 << 2
                                  << Segni{1, 1} << Segni{1} << true;
}

void TestTModificaMuro::scan()
{
    QFETCH(Linee, walls);
    QFETCH(Linee, openings);
    QFETCH(int, scanned);
    QFETCH(QLineF, axis);
    QFETCH(int, e1);
    QFETCH(int, e2);
    QFETCH(Segni, wallMarks);
    QFETCH(Segni, openingMarks);
    QFETCH(bool, closed);

    QVector<tipoGhostWall> w = muri(walls);
    QVector<tipoGhostOpening> o = aperture(openings);
    // The scanner works on the caller's lists and leaves its marks in them, which is why they are
    // read back from w and o afterwards.
    TModificaMuro merge(&w, &o);
    QCOMPARE(merge.ScansionaMurPorFin(scanned), closed);
    QCOMPARE(merge.asse(), axis);
    QCOMPARE(merge.muroPrimoEstremo(), e1);
    QCOMPARE(merge.muroSecondoEstremo(), e2);
    Segni wm, om;
    for (const tipoGhostWall& piece : qAsConst(w))
        wm.append(piece.unito);
    for (const tipoGhostOpening& piece : qAsConst(o))
        om.append(piece.usato);
    QCOMPARE(wm, wallMarks);
    QCOMPARE(om, openingMarks);
}

// A run taken by one scan is not taken by the scan of another wall.
void TestTModificaMuro::usedPiecesAreNotTakenAgain()
{
    // Three walls in one line: -300 to -90, 0 to 200 and 290 to 500, with an opening in each gap.
    // Without marks they would form one run.
    QVector<tipoGhostWall> w = muri({QLineF(0, 0, 200, 0), QLineF(290, 0, 500, 0), QLineF(-300, 0, -90, 0)});
    QVector<tipoGhostOpening> o = aperture({QLineF(200, 0, 290, 0), QLineF(-90, 0, 0, 0)});
    // Marks the left opening as already used, so the scan from wall 2 crosses only the right one
    // and stops at 0.
    o[1].usato = 1;
    TModificaMuro merge(&w, &o);
    merge.ScansionaMurPorFin(2);
    QCOMPARE(merge.asse(), QLineF(0, 0, 500, 0));
    QCOMPARE(merge.muroPrimoEstremo(), 1);
    QCOMPARE(int(w[2].unito), 0);
    // Wall 3 finds only the opening already used: it stays alone.
    QVERIFY(merge.ScansionaMurPorFin(3));
    // The second scan on the same object replaces the axis and end walls of the first.
    QCOMPARE(merge.asse(), QLineF(-300, 0, -90, 0));
    QCOMPARE(merge.muroPrimoEstremo(), 3);
    QCOMPARE(merge.muroSecondoEstremo(), 3);
}

QTEST_MAIN(TestTModificaMuro)
#include "tst_tmodificamuro.moc"
