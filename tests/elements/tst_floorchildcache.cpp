// What a floor's record of its children answers for an area: the same
// children in the same stacking order whether it answers by its grid or,
// for most of the floor at once, by a pass made before any grid exists.
#include <QGraphicsRectItem>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/floorchildcache.h"

namespace {

constexpr int kSide = 20;
constexpr qreal kCell = 10;

// Segments on a lattice, each inside its cell with wide gaps between, and
// plain items (listed whatever the area) among them at several heights.
std::unique_ptr<CTipoLucRec> lattice()
{
    auto floor = std::make_unique<CTipoLucRec>();
    for (int i = 0; i < kSide * kSide; ++i) {
        const qreal x = (i % kSide) * kCell;
        const qreal y = (i / kSide) * kCell;
        auto* segment = new CTipoSegRec(QLineF(x + 2, y + 3, x + 6, y + 5), floor.get(), nullptr);
        segment->setPen(QPen(Qt::black, 0.5));
        if (i % 7 == 0)
            segment->setZValue(i % 3);
        if (i % 10 == 0) {
            auto* plain = new QGraphicsRectItem(x, y, 4, 4, floor.get());
            plain->setZValue((i / 10) % 4 - 1);
        }
    }
    return floor;
}

// The children meeting one of areas, by their lines, in the toolkit's
// stacking order; plain items always.
std::vector<QGraphicsItem*> expected(const QGraphicsItem* floor, const QVector<QRectF>& areas)
{
    std::vector<QGraphicsItem*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        const auto* segment = qgraphicsitem_cast<CTipoSegRec*>(child);
        bool take = !segment;
        for (const QRectF& area : areas) {
            if (segment && area.intersects(QRectF(segment->line().p1(), segment->line().p2()).normalized()))
                take = true;
            // An area of no width still meets what it lies across.
            if (segment && area.width() == 0 && area.left() >= segment->line().x1()
                && area.left() <= segment->line().x2() && area.top() <= segment->line().y2()
                && area.bottom() >= segment->line().y1())
                take = true;
        }
        if (take)
            out.push_back(child);
    }
    return out;
}

std::vector<QGraphicsItem*> answer(FloorChildCache& cache, const QVector<QRectF>& areas)
{
    std::vector<int> found;
    cache.near(areas.constData(), areas.size(), found);
    std::vector<QGraphicsItem*> out;
    for (int i : found)
        out.push_back(cache.item(i));
    return out;
}

} // namespace

class TestFloorChildCache : public QObject
{
    Q_OBJECT

private slots:
    void answersAlikeWithOrWithoutGrid_data();
    void answersAlikeWithOrWithoutGrid();
    void heightsFollowedWithoutGrid();
    void overPivotAsNearFinds_data();
    void overPivotAsNearFinds();
    void boxesOfEverySizeFoundAfterMoves();
};

void TestFloorChildCache::answersAlikeWithOrWithoutGrid_data()
{
    QTest::addColumn<QVector<QRectF>>("areas");
    QTest::addColumn<bool>("grid");
    const qreal all = kSide * kCell;
    QTest::newRow("whole floor") << QVector<QRectF>{{-50, -50, all + 100, all + 100}} << false;
    QTest::newRow("half") << QVector<QRectF>{{-5, -5, 105, all + 10}} << false;
    QTest::newRow("a quarter") << QVector<QRectF>{{-5, -5, 105, 105}} << false;
    QTest::newRow("two areas apart") << QVector<QRectF>{{-5, -5, 60, all + 10}, {150, -5, 60, all + 10}}
                                     << false;
    QTest::newRow("infinite") << QVector<QRectF>{{-qInf(), -qInf(), qInf(), qInf()}} << false;
    QTest::newRow("a few cells") << QVector<QRectF>{{41, 41, 28, 18}} << true;
    QTest::newRow("a line across") << QVector<QRectF>{{104, -5, 0, all + 10}} << true;
    QTest::newRow("beyond the floor") << QVector<QRectF>{{all + 500, all + 500, 40, 40}} << true;
}

void TestFloorChildCache::answersAlikeWithOrWithoutGrid()
{
    QFETCH(QVector<QRectF>, areas);
    QFETCH(bool, grid);
    const auto floor = lattice();
    const std::vector<QGraphicsItem*> want = expected(floor.get(), areas);

    FloorChildCache fresh;
    fresh.refresh(floor.get());
    QCOMPARE(answer(fresh, areas), want);
    // Most of the floor is answered by a pass, with no grid made for it.
    QCOMPARE(fresh.hasGrid(), grid);

    FloorChildCache gridded;
    gridded.refresh(floor.get());
    gridded.buildGridNow();
    QVERIFY(gridded.hasGrid());
    QCOMPARE(answer(gridded, areas), want);
}

void TestFloorChildCache::heightsFollowedWithoutGrid()
{
    const auto floor = lattice();
    const QVector<QRectF> whole{{-50, -50, 300, 300}};
    FloorChildCache cache;
    cache.refresh(floor.get());
    QCOMPARE(answer(cache, whole), expected(floor.get(), whole));
    // A plain item raised over everything, and one sent below: nothing
    // reports their heights, the next answer finds them.
    QGraphicsItem* raised = nullptr;
    QGraphicsItem* lowered = nullptr;
    for (QGraphicsItem* child : floor->childItems()) {
        if (child->type() != QGraphicsRectItem::Type)
            continue;
        (raised ? lowered : raised) = child;
        if (lowered)
            break;
    }
    raised->setZValue(10);
    lowered->setZValue(-10);
    cache.refresh(floor.get());
    const std::vector<QGraphicsItem*> now = answer(cache, whole);
    QCOMPARE(now, expected(floor.get(), whole));
    QCOMPARE(now.back(), raised);
    QCOMPARE(now.front(), lowered);
    QVERIFY(!cache.hasGrid());
}

void TestFloorChildCache::overPivotAsNearFinds_data()
{
    QTest::addColumn<int>("pivotAt");
    QTest::addColumn<QVector<QRectF>>("areas");
    const qreal all = kSide * kCell;
    const QVector<QRectF> few{{41, 41, 28, 18}, {150, 150, 20, 20}};
    QTest::newRow("top, a few cells") << -1 << few;
    QTest::newRow("middle, a few cells") << kSide * kSide / 2 << few;
    QTest::newRow("bottom, whole floor") << 0 << QVector<QRectF>{{-50, -50, all + 100, all + 100}};
    QTest::newRow("middle, infinite") << 17 << QVector<QRectF>{{-qInf(), -qInf(), qInf(), qInf()}};
    QTest::newRow("middle, a line across") << 123 << QVector<QRectF>{{104, -5, 0, all + 10}};
}

// What stacks at or over a pivot among the children near the areas: the
// same children in the same order as near() gives them, less those below.
void TestFloorChildCache::overPivotAsNearFinds()
{
    QFETCH(int, pivotAt);
    QFETCH(QVector<QRectF>, areas);
    const auto floor = lattice();
    FloorChildCache cache;
    cache.refresh(floor.get());
    cache.buildGridNow();
    // The stacking order known, as after a paint of the whole floor.
    std::vector<int> whole;
    cache.near(QRectF(-50, -50, kSide * kCell + 100, kSide * kCell + 100), whole);
    // One come on top since, as a line just drawn.
    auto* drawn = new CTipoSegRec(QLineF(40, 40, 160, 160), floor.get(), nullptr);
    drawn->setPen(QPen(Qt::black, 0.5));
    drawn->setZValue(10);
    cache.noteAdded(drawn);
    cache.refresh(floor.get());
    const QList<QGraphicsItem*> children = floor->childItems();
    const int pivot = cache.slotOfChild(pivotAt < 0 ? drawn : children.at(pivotAt));
    QVERIFY(pivot >= 0);

    std::vector<int> near;
    cache.near(areas.constData(), areas.size(), near);
    std::vector<int> want;
    for (int i : near) {
        if (!cache.stacksBelow(i, pivot))
            want.push_back(i);
    }
    std::vector<int> over;
    cache.nearFrom(pivot, areas.constData(), areas.size(), over);
    QCOMPARE(over, want);
}

// Lines from a point to across the whole floor, some moved and stretched
// after the grid was made: a short one grown long, a long one shrunk. The
// grid lists, for each area from a point to most of the floor, exactly the
// children whose kept box meets it, whatever their size, and those hold
// every child whose bounds meet it.
void TestFloorChildCache::boxesOfEverySizeFoundAfterMoves()
{
    CTipoLucRec floor;
    QRandomGenerator rng(5);
    const qreal all = 1000;
    QList<CTipoSegRec*> segments;
    for (int i = 0; i < 3000; ++i) {
        const QPointF a(rng.bounded(all), rng.bounded(all));
        // Lengths spread over every scale, from none to the whole floor.
        const qreal length = i % 500 == 0 ? 0 : std::pow(2.0, rng.bounded(11.0));
        const qreal angle = rng.bounded(2 * M_PI);
        auto* segment = new CTipoSegRec(QLineF(a, a + length * QPointF(std::cos(angle), std::sin(angle))),
                                        &floor, nullptr);
        segment->setPen(QPen(Qt::black, 0.5));
        segments << segment;
    }
    const QVector<QRectF> areas{
        {500, 500, 0, 0},         {123.4, 456.7, 1, 1}, {300, 300, 32, 32},          {-20, 700, 60, 5},
        {600, -50, 0, all + 100}, {100, 100, 200, 150}, {all - 10, all - 10, 40, 40}};
    FloorChildCache cache;
    auto check = [&] {
        for (const QRectF& area : areas) {
            std::vector<QGraphicsItem*> want;
            for (QGraphicsItem* child : floor.childItems()) {
                if (cache.meets(cache.slotOfChild(child), area))
                    want.push_back(child);
                else
                    QVERIFY(!child->mapRectToParent(child->boundingRect()).intersects(area));
            }
            QCOMPARE(answer(cache, {area}), want);
        }
    };
    cache.refresh(&floor);
    cache.buildGridNow();
    check();
    for (int i = 0; i < segments.size(); i += 7) {
        CTipoSegRec* segment = segments.at(i);
        const QLineF l = segment->line();
        segment->setLine(l.length() > 200 ? QLineF(l.p1(), l.p1() + QPointF(3, 2))
                                          : QLineF(l.p2(), QPointF(all - l.x1(), all - l.y2() * 0.5)));
        cache.noteChanged(segment);
    }
    cache.refresh(&floor);
    QVERIFY(cache.hasGrid());
    check();
}

QTEST_MAIN(TestFloorChildCache)
#include "tst_floorchildcache.moc"
