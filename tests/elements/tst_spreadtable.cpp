// The record of where elements' painted trees reach past their boxes: a
// change must find every element whose box it holds, and near a small
// change only a few of many.
#include <QGraphicsLineItem>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "elements/spreadtable.h"

namespace {

// Edges count as inside. Unlike QRectF::contains, this also gives an answer for boxes without
// size. Any comparison with a NaN is false, so a box of NaNs is never held.
bool holds(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.left() && b.right() <= a.right() && a.top() <= b.top() && b.bottom() <= a.bottom();
}

// Pairs the table under test with a plain record of the same boxes, own, against which its answers
// are checked. Both hold bare pointers; items owns the elements and is declared first, so it is
// destroyed last. Changes must go through both, or the comparison loses its meaning.
struct Floor
{
    std::vector<std::unique_ptr<QGraphicsLineItem>> items;
    SpreadTable table;
    QHash<QGraphicsItem*, QRectF> own;

    QGraphicsItem* add(const QRectF& box)
    {
        items.push_back(std::make_unique<QGraphicsLineItem>());
        QGraphicsItem* item = items.back().get();
        // A spread holds the area of the painted tree, here 5 wider on every side, then the
        // element's own box and the object it drew grips for.
        table.insert(item, {box.adjusted(-5, -5, 5, 5), box, nullptr});
        own.insert(item, box);
        return item;
    }
    // Inserts the element again without removing it first: the table has to replace the old spread
    // and forget the old place.
    void move(QGraphicsItem* item, const QRectF& box)
    {
        table.insert(item, {box.adjusted(-5, -5, 5, 5), box, nullptr});
        own.insert(item, box);
    }
    // Takes the element out of both records but leaves it alive in items, so its address is not
    // given to a later element while the test runs.
    void remove(QGraphicsItem* item)
    {
        table.remove(item);
        own.remove(item);
    }
    std::vector<QGraphicsItem*> near(const QList<QRectF>& areas) const
    {
        std::vector<QGraphicsItem*> out;
        table.near(areas, out);
        return out;
    }
    // Every element whose box one of areas holds is among those near.
    bool nearHoldsAll(const QList<QRectF>& areas) const
    {
        const std::vector<QGraphicsItem*> found = near(areas);
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            const bool held = std::any_of(areas.cbegin(), areas.cend(),
                                          [&](const QRectF& a) { return holds(a, it.value()); });
            if (held && std::find(found.cbegin(), found.cend(), it.key()) == found.cend())
                return false;
        }
        return true;
    }
};

// A floor of rows of 40 by 10 boxes, 100 apart.
void fill(Floor& f, int n)
{
    // Number i goes to column i % 100 and row i / 100: element 250 is at (5000, 200).
    for (int i = 0; i < n; ++i)
        f.add(QRectF((i % 100) * 100.0, (i / 100) * 100.0, 40, 10));
}

} // namespace

class TestSpreadTable : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatAnAreaHolds_data();
    void findsWhatAnAreaHolds();
    void movedAndRemoved();
    void boxesWithoutMeasure();
    void takenNear_data();
    void takenNear();
    void gripsGuarded();
};

void TestSpreadTable::findsWhatAnAreaHolds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QRectF>>("areas");
    // At most this many elements near (the count: all of them).
    QTest::addColumn<int>("most");
    // The limits lie above the number of boxes actually held, which leaves room for neighbours
    // filed close by. The three areas apart hold 4 boxes and may yield 120; the row holds 100 and
    // may yield 1000.
    QTest::newRow("few elements, all looked at") << 10 << QList<QRectF>{QRectF(0, 0, 50, 20)} << 10;
    QTest::newRow("one element's box") << 10000 << QList<QRectF>{QRectF(2000, 3000, 40, 10)} << 40;
    QTest::newRow("a box on a cell's edge") << 10000 << QList<QRectF>{QRectF(4000, 4000, 40, 10)} << 40;
    QTest::newRow("a few boxes apart")
        << 10000
        << QList<QRectF>{QRectF(100, 100, 40, 10), QRectF(9000, 9000, 40, 10), QRectF(5000, 200, 140, 10)}
        << 120;
    QTest::newRow("a row") << 10000 << QList<QRectF>{QRectF(-10, 4990, 10020, 30)} << 1000;
    QTest::newRow("the whole floor") << 10000 << QList<QRectF>{QRectF(-1e6, -1e6, 2e6, 2e6)} << 10000;
    // Holds no box at all, so only the limit counts here: an area without size must not bring in
    // the whole floor.
    QTest::newRow("an area of no size") << 10000 << QList<QRectF>{QRectF(700, 700, 0, 0)} << 40;
    QTest::newRow("far from everything") << 10000 << QList<QRectF>{QRectF(1e9, 1e9, 10, 10)} << 0;
}

void TestSpreadTable::findsWhatAnAreaHolds()
{
    QFETCH(int, count);
    QFETCH(QList<QRectF>, areas);
    QFETCH(int, most);
    Floor f;
    fill(f, count);
    QVERIFY(f.nearHoldsAll(areas));
    QVERIFY(int(f.near(areas).size()) <= most);
}

void TestSpreadTable::movedAndRemoved()
{
    Floor f;
    fill(f, 5000);
    // Looks an element up by its box, a search through the whole record. This one is in column 10
    // and row 10.
    QGraphicsItem* item = f.own.key(QRectF(1000, 1000, 40, 10));
    QVERIFY(item);
    const QList<QRectF> before{QRectF(990, 990, 60, 30)};
    const QList<QRectF> after{QRectF(7990, 3990, 60, 30)};
    auto found = [&](const QList<QRectF>& areas) {
        const std::vector<QGraphicsItem*> near = f.near(areas);
        return std::find(near.cbegin(), near.cend(), item) != near.cend();
    };
    QVERIFY(found(before));
    QVERIFY(!found(after));
    // Another element already has exactly this box, so the table has to tell elements apart by
    // address and not by place.
    f.move(item, QRectF(8000, 4000, 40, 10));
    QVERIFY(found(after));
    QVERIFY(!found(before));
    QVERIFY(f.nearHoldsAll(after));
    f.remove(item);
    QVERIFY(!found(after));
    // One less than 5000: the move replaced an entry and did not add one.
    QCOMPARE(f.table.size(), 4999);
    // Emptied and filled again, past the size the cells were made for.
    for (auto it = f.own.begin(); it != f.own.end();) {
        // The table goes first, because erase() ends the iterator whose key is needed here.
        f.table.remove(it.key());
        it = f.own.erase(it);
    }
    QVERIFY(f.table.isEmpty());
    for (int i = 0; i < 20000; ++i)
        f.add(QRectF((i % 200) * 10.0, (i / 200) * 10.0, 4, 1));
    // Holds a single box, the one at (500, 500) of 4 by 1. The limit of 100 among 20000 shows that
    // the cells still fit after the table has grown.
    const QList<QRectF> small{QRectF(500, 500, 5, 2)};
    QVERIFY(f.nearHoldsAll(small));
    QVERIFY(f.near(small).size() < 100);
}

void TestSpreadTable::boxesWithoutMeasure()
{
    // A box past any measure or without one is still filed somewhere, and
    // leaves the others to be found.
    Floor f;
    fill(f, 1000);
    const qreal inf = std::numeric_limits<qreal>::infinity();
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    QGraphicsItem* wide = f.add(QRectF(QPointF(-inf, -inf), QPointF(inf, inf)));
    QGraphicsItem* none = f.add(QRectF(nan, nan, nan, nan));
    // Numbers of this size do not fit any integer, so a cell cannot be found by merely dividing
    // and converting.
    QGraphicsItem* far = f.add(QRectF(1e300, -1e300, 1e299, 1e299));
    const QList<QRectF> area{QRectF(290, 290, 60, 30)};
    QVERIFY(f.nearHoldsAll(area));
    // The three odd boxes may turn up among those near, but must not make the table hand over the
    // whole floor.
    QVERIFY(f.near(area).size() < 50);
    const QList<QRectF> everything{QRectF(QPointF(-inf, -inf), QPointF(inf, inf))};
    QVERIFY(f.nearHoldsAll(everything));
    // Removal has to look in the same place where insertion filed each odd box; the size then
    // falls back to the 1000 ordinary ones.
    for (QGraphicsItem* item : {wide, none, far})
        f.remove(item);
    QCOMPARE(f.table.size(), 1000);
}

void TestSpreadTable::takenNear_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QRectF>>("areas");
    // Every step-th element handed over is taken (0: none).
    QTest::addColumn<int>("step");
    const QList<QRectF> all{QRectF(-1e6, -1e6, 2e6, 2e6)};
    const QList<QRectF> row{QRectF(-10, 4990, 10020, 30)};
    QTest::newRow("all of a floor, all taken") << 10000 << all << 1;
    QTest::newRow("all of a floor, one in two taken") << 10000 << all << 2;
    QTest::newRow("all of a floor, one in a hundred taken") << 10000 << all << 100;
    QTest::newRow("all of a floor, none taken") << 10000 << all << 0;
    QTest::newRow("a row, all taken") << 10000 << row << 1;
    QTest::newRow("a few elements, all taken") << 10 << all << 1;
}

// takeNear() hands each element near the areas to the callback and takes out those for which it
// returns true. The test compares those handed over with what near() gave before, then checks that
// the rest can still be found.
void TestSpreadTable::takenNear()
{
    QFETCH(int, count);
    QFETCH(QList<QRectF>, areas);
    QFETCH(int, step);
    Floor f;
    fill(f, count);
    std::vector<QGraphicsItem*> near = f.near(areas);
    std::vector<QGraphicsItem*> handed;
    int seen = 0;
    f.table.takeNear(areas, [&](QGraphicsItem* element, const SpreadTable::Spread& spread) {
        handed.push_back(element);
        // Each with its own spread.
        if (spread.own != f.own.value(element))
            return false;
        // With step 2 the first, third and fifth are taken, and so on. For step 0 the first
        // condition already fails, which also avoids a division by zero.
        const bool take = step > 0 && seen++ % step == 0;
        if (take)
            f.own.remove(element);
        return take;
    });
    std::sort(near.begin(), near.end());
    std::sort(handed.begin(), handed.end());
    // Both lists are sorted by address first, since the order of handing over does not matter.
    // Equality also shows that no element was handed over more often than near() lists it.
    QVERIFY(near == handed);
    QCOMPARE(f.table.size(), f.own.size());
    // What stays is found as before: near every one of its boxes, and
    // nothing taken.
    const int every = std::max(1, int(f.own.size()) / 50);
    int at = 0;
    for (auto it = f.own.cbegin(); it != f.own.cend(); ++it) {
        if (at++ % every == 0)
            QVERIFY(f.nearHoldsAll({it.value()}));
    }
    // Asks for the whole floor, so an element that was taken but is still filed somewhere would
    // appear here.
    const std::vector<QGraphicsItem*> left = f.near({QRectF(-1e6, -1e6, 2e6, 2e6)});
    for (QGraphicsItem* item : left)
        QVERIFY(f.own.contains(item));
}

void TestSpreadTable::gripsGuarded()
{
    // The object an element drew grips for is kept with its spread, and
    // known to be gone once it is freed.
    Floor f;
    fill(f, 200);
    QGraphicsItem* item = f.own.key(QRectF(500, 100, 40, 10));
    QVERIFY(item);
    auto owner = std::make_unique<QObject>();
    const QRectF box(500, 100, 40, 10);
    f.table.insert(item, {box.adjusted(-5, -5, 5, 5), box, owner.get()});
    QCOMPARE(f.table.value(item).grips.data(), owner.get());
    // A second insert with the same owner replaces the tree and keeps the grips, as the next two
    // checks show.
    f.table.insert(item, {box.adjusted(-6, -6, 6, 6), box, owner.get()});
    QCOMPARE(f.table.value(item).grips.data(), owner.get());
    QCOMPARE(f.table.value(item).tree, box.adjusted(-6, -6, 6, 6));
    // Frees the object without telling the table. The stored pointer has to turn null by itself,
    // or the table would keep the address of a freed object.
    owner.reset();
    QVERIFY(f.table.value(item).grips.isNull());
    f.table.insert(item, {box.adjusted(-5, -5, 5, 5), box, nullptr});
    QVERIFY(f.table.value(item).grips.isNull());
}

QTEST_MAIN(TestSpreadTable)
#include "tst_spreadtable.moc"
