// The overlay's comparison on plain lists: walls and segments of two states
// cut at each other's ends, then the coinciding pairs taken out.
#include <QGraphicsScene>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogsovrapposto.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

using Linee = QVector<QLineF>;

// The tables carry these as int. walls() acts on kAltezzaFine and raises one end of the second
// list's walls by 20; segments() acts on kSpessore and gives the second list pen thickness 2
// against 0. Any other value leaves the two lists alike.
enum Differenza { kUguali, kAltezzaFine, kSpessore };

// Orders the ends of each line and then the lines themselves, so the result depends neither on the
// direction an item was drawn in nor on its place in the list. The lines are in scene coordinates,
// as the tables are.
template <class T>
Linee linee(const QList<T*>& items)
{
    Linee out;
    for (T* item : items) {
        QLineF l = utility::mapToSceneLine(item->line(), item);
        OrdinaSegmentoCm(l);
        out.append(l);
    }
    // Only the start points are compared. Two lines with one start would come out in no fixed
    // order, so a row must not expect two leftovers from the same start in one list.
    std::sort(out.begin(), out.end(), [](const QLineF& a, const QLineF& b) {
        return std::make_pair(a.x1(), a.y1()) < std::make_pair(b.x1(), b.y1());
    });
    return out;
}

// Text for the failure messages. At six decimals the 1e-7 leans of some rows print as zero.
QString testo(const Linee& list)
{
    QStringList parts;
    for (const QLineF& l : list)
        parts << QStringLiteral("[%1,%2 %3,%4]")
                     .arg(l.x1(), 0, 'f', 6)
                     .arg(l.y1(), 0, 'f', 6)
                     .arg(l.x2(), 0, 'f', 6)
                     .arg(l.y2(), 0, 'f', 6);
    return parts.join(QLatin1Char(' '));
}

// Compares by position, so both lists must have been ordered the same way. Matching ends may lie
// up to 1e-7 apart: on a line rising 1e-7 over 100, the point at x 40 has y 4e-8 and still matches
// a 0 in the table.
bool uguali(const Linee& a, const Linee& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::hypot(a[i].x1() - b[i].x1(), a[i].y1() - b[i].y1()) > 1e-7
            || std::hypot(a[i].x2() - b[i].x2(), a[i].y2() - b[i].y2()) > 1e-7)
            return false;
    }
    return true;
}

// Orders the expected lines as linee() orders the found ones. The two sort rules have to stay
// alike, or equal sets would not line up in uguali().
Linee ordinate(Linee list)
{
    for (QLineF& l : list)
        OrdinaSegmentoCm(l);
    std::sort(list.begin(), list.end(), [](const QLineF& a, const QLineF& b) {
        return std::make_pair(a.x1(), a.y1()) < std::make_pair(b.x1(), b.y1());
    });
    return list;
}

} // namespace

class TestOverlayComparison : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row, so a row never sees the walls of the
    // one before.
    void init() { m_floor = m_fixture.begin(); }
    void cleanup();

    void walls_data();
    void walls();
    void segments_data();
    void segments();
    void emptyListsChangeNothing();

private:
    void rimuovi(const QList<QGraphicsItem*>& items);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    // Elements a test built and the comparison then dropped from its lists; cleanup() deletes
    // those that have no parent.
    QList<QGraphicsItem*> m_tolti;
};

void TestOverlayComparison::cleanup()
{
    // What the removals took out of the scene is no longer the floor's.
    for (QGraphicsItem* item : qAsConst(m_tolti))
        if (!item->parentItem())
            delete item;
    // The member outlives the row: a pointer kept here would be deleted again after the next one.
    m_tolti.clear();
    m_fixture.end();
}

void TestOverlayComparison::walls_data()
{
    QTest::addColumn<Linee>("first");
    QTest::addColumn<Linee>("second");
    QTest::addColumn<int>("differenza");
    // Size of the first list after the first cut alone, when the second list has not yet been cut
    // against it.
    QTest::addColumn<int>("afterFirstCut");
    QTest::addColumn<Linee>("firstLeft");
    QTest::addColumn<Linee>("secondLeft");
    const double X = 2345678.3; // survey coordinates: not held by a float
    // The first wall is cut at 40 into 0-40 and 40-100, the second at 100 into 40-100 and 100-160.
    // The two 40-100 pieces coincide and go, which leaves one piece on each side.
    QTest::newRow("overlapping") << Linee{{0, 0, 100, 0}} << Linee{{40, 0, 160, 0}} << int(kUguali) << 2
                                 << Linee{{0, 0, 40, 0}} << Linee{{100, 0, 160, 0}};
    // The same axes as above, but with unequal heights at one end the walls must not be cut at
    // all: the count stays 1.
    QTest::newRow("other height at one end")
        << Linee{{0, 0, 100, 0}} << Linee{{40, 0, 160, 0}} << int(kAltezzaFine) << 1 << Linee{{0, 0, 100, 0}}
        << Linee{{40, 0, 160, 0}};
    // The two lean to either side of the horizontal, where directions wrap.
    QTest::newRow("across the horizontal")
        << Linee{{0, 0, 100, 1e-7}} << Linee{{40, 0, 160, -1e-7}} << int(kUguali) << 2 << Linee{{0, 0, 40, 0}}
        << Linee{{100, 1e-7, 160, -1e-7}};
    // The walls share only the point at 100, an end of both; a cut there would make a piece of no
    // length.
    QTest::newRow("touching end") << Linee{{0, 0, 100, 0}} << Linee{{100, 0, 200, 0}} << int(kUguali) << 1
                                  << Linee{{0, 0, 100, 0}} << Linee{{100, 0, 200, 0}};
    // The second wall runs parallel to the diagonal, 10 higher in y. It lies wholly in the first
    // one's bounding rectangle, so a test on the box alone would take it for an overlap.
    QTest::newRow("in the box, off the line")
        << Linee{{0, 0, 100, 100}} << Linee{{20, 30, 60, 70}} << int(kUguali) << 1 << Linee{{0, 0, 100, 100}}
        << Linee{{20, 30, 60, 70}};
    // One end is on the diagonal and the other about 7.07 off it: a single end on the axis is not
    // enough for a cut.
    QTest::newRow("leaving the axis inside the box")
        << Linee{{0, 0, 100, 100}} << Linee{{50, 50, 70, 60}} << int(kUguali) << 1 << Linee{{0, 0, 100, 100}}
        << Linee{{50, 50, 70, 60}};
    // The far end is only about 0.0007 off the diagonal, yet the direction differs, so even this
    // short wall is no overlap.
    QTest::newRow("short, leaving the axis")
        << Linee{{0, 0, 100, 100}} << Linee{{50, 50, 50.002, 50.001}} << int(kUguali) << 1
        << Linee{{0, 0, 100, 100}} << Linee{{50, 50, 50.002, 50.001}};
    // Cuts at 100 and 200 give three pieces. The middle one pairs with the whole second wall,
    // whose list ends empty.
    QTest::newRow("inside") << Linee{{0, 0, 300, 0}} << Linee{{100, 0, 200, 0}} << int(kUguali) << 3
                            << Linee{{0, 0, 100, 0}, {200, 0, 300, 0}} << Linee{};
    // The first wall is 500 long; (60, 80) and (120, 160) lie 100 and 200 along it. The second
    // wall is given from the farther point to the nearer.
    QTest::newRow("inside, reversed, slanted")
        << Linee{{0, 0, 300, 400}} << Linee{{120, 160, 60, 80}} << int(kUguali) << 3
        << Linee{{0, 0, 60, 80}, {120, 160, 300, 400}} << Linee{};
    // With equal axes there is nothing to cut, so it is the removal step that has to tell the
    // heights apart.
    QTest::newRow("same ends, other height")
        << Linee{{0, 0, 100, 0}} << Linee{{0, 0, 100, 0}} << int(kAltezzaFine) << 1 << Linee{{0, 0, 100, 0}}
        << Linee{{0, 0, 100, 0}};
    QTest::newRow("same ends") << Linee{{0, 0, 100, 0}} << Linee{{100, 0, 0, 0}} << int(kUguali) << 1
                               << Linee{} << Linee{};
    // Floats near 2.3 million are 0.25 apart, so X and X + 0.01 would fall together. The expected
    // leftover is the piece 0.01 long between them.
    QTest::newRow("survey coordinates")
        << Linee{{X, 500, X + 100, 500}} << Linee{{X + 0.01, 500, X + 100, 500}} << int(kUguali) << 2
        << Linee{{X, 500, X + 0.01, 500}} << Linee{};
    // An x differing by 1e-12 still counts as one line: the cuts fall at 60 and 100, and the
    // 60-100 pieces go.
    QTest::newRow("vertical within 1e-11")
        << Linee{{50, 0, 50 + 1e-12, 100}} << Linee{{50, 60, 50, 160}} << int(kUguali) << 2
        << Linee{{50 + 1e-12, 0, 50 + 1e-12, 60}} << Linee{{50, 100, 50, 160}};
}

void TestOverlayComparison::walls()
{
    QFETCH(Linee, first);
    QFETCH(Linee, second);
    QFETCH(int, differenza);
    QFETCH(int, afterFirstCut);
    QFETCH(Linee, firstLeft);
    QFETCH(Linee, secondLeft);
    Documento* doc = m_fixture.document();
    QList<CTipoMurRec*> a;
    QList<CTipoMurRec*> b;
    for (const QLineF& l : first)
        a.append(addTestWall(m_floor, doc, l, 15));
    for (const QLineF& l : second) {
        CTipoMurRec* wall = addTestWall(m_floor, doc, l, 15);
        if (differenza == kAltezzaFine)
            wall->setAltezP(wall->altezP(0), wall->altezP(1) + 20);
        b.append(wall);
    }
    // Taken before the calls below, which change a and b in place.
    const QList<CTipoMurRec*> before = a + b;

    // The order matters: a is cut at the ends of b, then b at the ends of the pieces now in a.
    // Only then do shared stretches have equal ends, which the removal needs to pair them.
    QVERIFY(DialogSovrapposto::ConfrontaETagliaMur(a, b, m_floor, doc));
    QCOMPARE(a.size(), afterFirstCut);
    QVERIFY(DialogSovrapposto::ConfrontaETagliaMur(b, a, m_floor, doc));
    QVERIFY(DialogSovrapposto::EliminaMurConcidenti(a, b));
    QVERIFY(DialogSovrapposto::EliminaMurConcidenti(b, a));

    QVERIFY2(uguali(linee(a), ordinate(firstLeft)), qPrintable(testo(linee(a))));
    QVERIFY2(uguali(linee(b), ordinate(secondLeft)), qPrintable(testo(linee(b))));
    // What is left stays drawn; what was taken out left the scene.
    for (CTipoMurRec* wall : a + b)
        QVERIFY(wall->scene());
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* wall = dynamic_cast<CTipoMurRec*>(item))
            QVERIFY(a.contains(wall) || b.contains(wall));
    for (CTipoMurRec* wall : before)
        if (!a.contains(wall) && !b.contains(wall))
            m_tolti.append(wall);
    // The pieces are built as the wall they come from.
    for (CTipoMurRec* wall : a)
        QCOMPARE(wall->spessP(0), 15.0);
}

void TestOverlayComparison::segments_data()
{
    QTest::addColumn<Linee>("first");
    QTest::addColumn<Linee>("second");
    QTest::addColumn<int>("differenza");
    QTest::addColumn<Linee>("firstLeft");
    QTest::addColumn<Linee>("secondLeft");
    // How many black segments the overlay floor must hold: one for each coinciding pair, although
    // the removal is called both ways round.
    QTest::addColumn<int>("copies");
    QTest::newRow("reversed coincide")
        << Linee{{0, 0, 100, 50}} << Linee{{100, 50, 0, 0}} << int(kUguali) << Linee{} << Linee{} << 1;
    QTest::newRow("other thickness") << Linee{{0, 0, 100, 50}} << Linee{{100, 50, 0, 0}} << int(kSpessore)
                                     << Linee{{0, 0, 100, 50}} << Linee{{0, 0, 100, 50}} << 0;
    // The second list holds the pairs in the other order and reversed, so matching by position in
    // the list would find none.
    QTest::newRow("two pairs") << Linee{{0, 0, 100, 0}, {0, 10, 0, 90}}
                               << Linee{{0, 90, 0, 10}, {100, 0, 0, 0}} << int(kUguali) << Linee{} << Linee{}
                               << 2;
    QTest::newRow("overlapping") << Linee{{0, 0, 100, 0}} << Linee{{40, 0, 160, 0}} << int(kUguali)
                                 << Linee{{0, 0, 40, 0}} << Linee{{100, 0, 160, 0}} << 1;
    // The gap of 0.00005 is below the 1e-4 passed to the cut, so the ends count as touching. They
    // must not be pulled together either: uguali() would notice a shift of that size.
    QTest::newRow("within the tolerance of an end")
        << Linee{{0, 0, 100, 0}} << Linee{{100.00005, 0, 200, 0}} << int(kUguali) << Linee{{0, 0, 100, 0}}
        << Linee{{100.00005, 0, 200, 0}} << 0;
}

void TestOverlayComparison::segments()
{
    QFETCH(Linee, first);
    QFETCH(Linee, second);
    QFETCH(int, differenza);
    QFETCH(Linee, firstLeft);
    QFETCH(Linee, secondLeft);
    QFETCH(int, copies);
    Documento* doc = m_fixture.document();
    // A floor of its own for the copies, so that its children can be counted without the segments
    // under test.
    CTipoLucRec* overlay = m_fixture.addFloor();
    QList<CTipoSegRec*> a;
    QList<CTipoSegRec*> b;
    for (const QLineF& l : first)
        a.append(new CTipoSegRec(l, m_floor, doc));
    for (const QLineF& l : second) {
        auto* seg = new CTipoSegRec(l, m_floor, doc);
        seg->setPenSpessore(differenza == kSpessore ? 2 : 0);
        b.append(seg);
    }
    // Set explicitly, so the comparison with the second list does not hang on the thickness a new
    // segment starts with.
    for (CTipoSegRec* seg : qAsConst(a))
        seg->setPenSpessore(0);
    const QList<CTipoSegRec*> before = a + b;

    QVERIFY(DialogSovrapposto::ConfrontaETagliaSeg(a, b, m_floor, 1e-4));
    QVERIFY(DialogSovrapposto::ConfrontaETagliaSeg(b, a, m_floor, 1e-4));
    QVERIFY(DialogSovrapposto::EliminaSegConcidenti(a, b, overlay));
    QVERIFY(DialogSovrapposto::EliminaSegConcidenti(b, a, overlay));

    QVERIFY2(uguali(linee(a), ordinate(firstLeft)), qPrintable(testo(linee(a))));
    QVERIFY2(uguali(linee(b), ordinate(secondLeft)), qPrintable(testo(linee(b))));
    QList<CTipoSegRec*> black;
    for (QGraphicsItem* item : overlay->childItems())
        if (auto* seg = dynamic_cast<CTipoSegRec*>(item))
            black.append(seg);
    QCOMPARE(black.size(), copies);
    for (CTipoSegRec* seg : qAsConst(black))
        QCOMPARE(seg->pen().color(), QColor(Qt::black));
    for (CTipoSegRec* seg : before)
        if (!a.contains(seg) && !b.contains(seg))
            m_tolti.append(seg);
}

// Runs the wall calls with an empty list on either side. Each must report success and leave the
// single wall uncut.
void TestOverlayComparison::emptyListsChangeNothing()
{
    QList<CTipoMurRec*> walls;
    QList<CTipoMurRec*> none;
    walls.append(addTestWall(m_floor, m_fixture.document(), QLineF(0, 0, 100, 0), 15));
    QVERIFY(DialogSovrapposto::ConfrontaETagliaMur(walls, none, m_floor, m_fixture.document()));
    QVERIFY(DialogSovrapposto::ConfrontaETagliaMur(none, walls, m_floor, m_fixture.document()));
    QVERIFY(DialogSovrapposto::EliminaMurConcidenti(walls, none));
    QCOMPARE(walls.size(), 1);
    QVERIFY(none.isEmpty());
    // The list alone would not show a stray piece left on the floor, so the floor's walls are
    // counted as well.
    int count = 0;
    for (QGraphicsItem* item : m_floor->childItems())
        count += dynamic_cast<CTipoMurRec*>(item) != nullptr;
    QCOMPARE(count, 1);
}

VELTOCAD_TEST_MAIN(TestOverlayComparison)
#include "tst_overlaycomparison.moc"
