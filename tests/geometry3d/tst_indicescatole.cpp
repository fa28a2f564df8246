// The index of world boxes against a walk over every box: the same boxes met
// by a ray at the same distances, nearest first, after adds, moves and
// removals; the walk stopped when the visitor says so; infinite, empty and
// not-a-number boxes; and a tree that stays shallow whatever the order the
// boxes come in.
#include <QtTest>

#include <cmath>
#include <map>
#include <random>

#include <OgreMath.h>

#include "geometry3d/indicescatole.h"

namespace {

// Keys only: the index never reads the objects it is given.
struct Oggetti
{
    explicit Oggetti(size_t n)
        : bytes(n)
    {
    }
    Ogre::MovableObject* operator[](size_t i) { return reinterpret_cast<Ogre::MovableObject*>(&bytes[i]); }
    std::vector<char> bytes;
};

using Scatole = std::map<Ogre::MovableObject*, Ogre::AxisAlignedBox>;

Ogre::AxisAlignedBox scatolaCasuale(std::mt19937& random, float spread)
{
    std::uniform_real_distribution<float> at(-spread, spread);
    std::uniform_real_distribution<float> side(1, 60);
    const Ogre::Vector3 min(at(random), at(random) * 0.05f, at(random));
    return Ogre::AxisAlignedBox(min, min + Ogre::Vector3(side(random), side(random), side(random)));
}

Ogre::Ray raggioCasuale(std::mt19937& random, float spread)
{
    std::uniform_real_distribution<float> at(-spread, spread);
    const Ogre::Vector3 origin(at(random), 300 + at(random) * 0.1f, at(random));
    const Ogre::Vector3 target(at(random) * 0.5f, 0, at(random) * 0.5f);
    return Ogre::Ray(origin, (target - origin).normalisedCopy());
}

using Incontri = std::vector<std::pair<Ogre::MovableObject*, Ogre::Real>>;

Incontri visitati(const IndiceScatole& index, const Ogre::Ray& ray)
{
    Incontri met;
    index.visita(ray, [&](Ogre::MovableObject* o, Ogre::Real d) {
        met.emplace_back(o, d);
        return true;
    });
    return met;
}

// Every box met, and each at the distance the ray enters it, nearest first.
void confronta(const IndiceScatole& index, const Scatole& boxes, const Ogre::Ray& ray)
{
    const Incontri met = visitati(index, ray);
    std::map<Ogre::MovableObject*, Ogre::Real> expected;
    for (const auto& [object, box] : boxes) {
        const Ogre::RayTestResult hit = Ogre::Math::intersects(ray, box);
        if (hit.first)
            expected[object] = hit.second;
    }
    QCOMPARE(met.size(), expected.size());
    for (size_t i = 0; i < met.size(); ++i) {
        const auto it = expected.find(met[i].first);
        QVERIFY(it != expected.end());
        QCOMPARE(met[i].second, it->second);
        if (i > 0)
            QVERIFY(met[i - 1].second <= met[i].second);
    }
}

} // namespace

class TestIndiceScatole : public QObject
{
    Q_OBJECT

private slots:
    void sameAsWalk_data();
    void sameAsWalk();
    void stopsWhenTold();
    void boxesThatCannotBeMet();
    void staysShallow_data();
    void staysShallow();
};

void TestIndiceScatole::sameAsWalk_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("removals");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("one box") << 1 << 0 << 0 << 1u;
    QTest::newRow("two boxes") << 2 << 0 << 0 << 2u;
    QTest::newRow("dense model") << 600 << 0 << 0 << 3u;
    QTest::newRow("moved boxes") << 600 << 250 << 0 << 4u;
    QTest::newRow("removed boxes") << 600 << 0 << 300 << 5u;
    QTest::newRow("moved and removed") << 400 << 400 << 200 << 6u;
    QTest::newRow("all removed but one") << 50 << 10 << 49 << 7u;
}

void TestIndiceScatole::sameAsWalk()
{
    QFETCH(int, count);
    QFETCH(int, moves);
    QFETCH(int, removals);
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    const float spread = 40.0f * std::sqrt(float(count)) + 50;
    Oggetti objects{size_t(count)};
    IndiceScatole index;
    Scatole boxes;
    for (int i = 0; i < count; ++i) {
        boxes[objects[size_t(i)]] = scatolaCasuale(random, spread);
        index.poni(objects[size_t(i)], boxes[objects[size_t(i)]]);
    }
    // A box given again unchanged, as every frame does for a still node.
    index.poni(objects[0], boxes[objects[0]]);
    std::uniform_int_distribution<int> any(0, count - 1);
    for (int k = 0; k < moves; ++k) {
        Ogre::MovableObject* o = objects[size_t(any(random))];
        if (!boxes.count(o))
            continue;
        boxes[o] = scatolaCasuale(random, spread);
        index.poni(o, boxes[o]);
    }
    for (int k = 0; k < removals; ++k) {
        // The same one twice now and then: the second is no change.
        Ogre::MovableObject* o = objects[size_t(any(random) % std::max(1, count - k))];
        boxes.erase(o);
        index.togli(o);
    }
    QCOMPARE(index.size(), boxes.size());
    for (int k = 0; k < count; ++k)
        QCOMPARE(index.contiene(objects[size_t(k)]), boxes.count(objects[size_t(k)]) == 1);
    for (int r = 0; r < 200; ++r) {
        confronta(index, boxes, raggioCasuale(random, spread));
        if (QTest::currentTestFailed())
            return;
    }
    // Along the rows, where a ray crosses many boxes.
    confronta(index, boxes, Ogre::Ray(Ogre::Vector3(-2 * spread, 1, 0), Ogre::Vector3::UNIT_X));
    // From inside a box: met at 0.
    if (!boxes.empty()) {
        const auto& [object, box] = *boxes.begin();
        const Incontri met = visitati(index, Ogre::Ray(box.getCenter(), Ogre::Vector3::UNIT_Y));
        QVERIFY(!met.empty());
        QCOMPARE(met.front().second, Ogre::Real(0));
    }
}

void TestIndiceScatole::stopsWhenTold()
{
    Oggetti objects(10);
    IndiceScatole index;
    for (int i = 0; i < 10; ++i)
        index.poni(objects[size_t(i)], Ogre::AxisAlignedBox(float(i * 10), -1, -1, float(i * 10 + 5), 1, 1));
    Incontri met;
    index.visita(Ogre::Ray(Ogre::Vector3(-100, 0, 0), Ogre::Vector3::UNIT_X), [&](Ogre::MovableObject* o, Ogre::Real d) {
        met.emplace_back(o, d);
        return met.size() < 3;
    });
    QCOMPARE(met.size(), size_t(3));
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(met[i].first, objects[i]);
        QCOMPARE(met[i].second, Ogre::Real(100 + 10 * i));
    }
}

void TestIndiceScatole::boxesThatCannotBeMet()
{
    Oggetti objects(4);
    IndiceScatole index;
    const Ogre::Ray ray(Ogre::Vector3(0, 0, -100), Ogre::Vector3::UNIT_Z);
    index.poni(objects[0], Ogre::AxisAlignedBox(-1, -1, 50, 1, 1, 60));
    Ogre::AxisAlignedBox infinite;
    infinite.setInfinite();
    index.poni(objects[1], infinite);
    const float nan = std::nanf("");
    index.poni(objects[2], Ogre::AxisAlignedBox(-1, -1, 10, 1, nan, 20));
    index.poni(objects[3], Ogre::AxisAlignedBox(-1, -1, 20, 1, 1, 30));
    // Emptied: out of the index, and its box with it.
    index.poni(objects[3], Ogre::AxisAlignedBox());
    QCOMPARE(index.size(), size_t(2));
    QVERIFY(!index.contiene(objects[2]));
    QVERIFY(!index.contiene(objects[3]));
    QCOMPARE(visitati(index, ray), (Incontri{{objects[1], 0}, {objects[0], 150}}));
    // Infinite, then finite again, then gone.
    index.poni(objects[1], Ogre::AxisAlignedBox(-1, -1, -10, 1, 1, -5));
    QCOMPARE(visitati(index, ray), (Incontri{{objects[1], 90}, {objects[0], 150}}));
    index.poni(objects[0], infinite);
    QCOMPARE(visitati(index, ray), (Incontri{{objects[0], 0}, {objects[1], 90}}));
    index.togli(objects[0]);
    index.togli(objects[1]);
    QCOMPARE(index.size(), size_t(0));
    QCOMPARE(index.altezza(), 0);
    QVERIFY(visitati(index, ray).empty());
}

void TestIndiceScatole::staysShallow_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("churn");
    QTest::newRow("in a row") << true << false;
    QTest::newRow("scattered") << false << false;
    QTest::newRow("in a row, then half moved") << true << true;
}

// A deep tree would make every pick a walk down a list.
void TestIndiceScatole::staysShallow()
{
    QFETCH(bool, sorted);
    QFETCH(bool, churn);
    const int n = 2048;
    Oggetti objects(n);
    IndiceScatole index;
    std::mt19937 random(11);
    for (int i = 0; i < n; ++i) {
        const float x = sorted ? float(i * 10) : std::uniform_real_distribution<float>(0, n * 10.0f)(random);
        index.poni(objects[size_t(i)], Ogre::AxisAlignedBox(x, 0, 0, x + 5, 3, 5));
    }
    if (churn)
        for (int i = 0; i < n; i += 2)
            index.poni(objects[size_t(i)], Ogre::AxisAlignedBox(float(i * 10), 10, 0, float(i * 10 + 5), 13, 5));
    QCOMPARE(index.size(), size_t(n));
    // A balanced tree of 2048 leaves has 12 levels; within twice that.
    QVERIFY2(index.altezza() <= 24, qPrintable(QString::number(index.altezza())));
}

QTEST_APPLESS_MAIN(TestIndiceScatole)
#include "tst_indicescatole.moc"
